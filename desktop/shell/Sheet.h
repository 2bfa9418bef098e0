#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace desktop::shell {

/// A card above the dimmed game that keeps all input from it, and is answered once. Its close
/// button and the back key answer no. A button's node is named after the sheet: "video_close".
class Sheet : public engine::Layer {
public:
    using Answer = std::function<void(bool yes)>;

    /// Puts the sheet on the overlay.
    void open();

protected:
    static constexpr float kWidth = 660;
    static constexpr engine::Color kNoteColor{98, 111, 150};

    Sheet(const std::string& name, const std::string& title, float height, Answer answer);

    engine::Node* card() const { return m_card; }
    /// Adds to the card a button that closes the sheet with that answer.
    engine::Widget* addButton(const std::string& role, const std::string& frame,
                              engine::Vec2 position, bool yes);
    void close(bool yes);

private:
    void addTitleBar(const std::string& title);
    void takeAllInput();

    Answer m_answer;
    engine::Node* m_card;
};

}  // namespace desktop::shell
