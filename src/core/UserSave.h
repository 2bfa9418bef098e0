#pragma once

#include <string>

/// Copies the JSON settings file of earlier versions into the settings store.
class UserSave {
public:
    /// Performs the import. Whatever the store has been told so far reaches the disk first, so
    /// that an import that was marked as attempted is never repeated.
    static UserSave create();

    /// False, with nothing imported, when the file is missing or is not a JSON object.
    bool initWithJson() const;

private:
    UserSave();

    std::string m_path;
};
