#pragma once

#include "base/BaseDialog.h"

class SongData;
class SongListItem;

/// Celebrates a new star level: its songs pop in one by one, each ready to be played.
class UnlockSongsDialog : public BaseDialog {
public:
    static UnlockSongsDialog* create(int unlockStars);
    explicit UnlockSongsDialog(int unlockStars);
    void initView() override;

    int getUnlockStars() const { return m_unlockStars; }
    void setUnlockStars(int stars) { m_unlockStars = stars; }

private:
    void addTitle(float y);
    void addConfetti(float y);
    engine::Node* addGroupBox(engine::Size size);
    void addCloseButton(float wait);
    static void addSong(engine::Node* box, SongData* song, int index);
    static void onSongStartCallback(SongListItem* sender);

    int m_unlockStars;
};
