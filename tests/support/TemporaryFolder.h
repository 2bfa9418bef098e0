#pragma once

#include <string>
#include <string_view>

namespace test {

/// A new folder that is removed, with its content, when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The full path of a file in it; with no name, its own path with a trailing "/".
    std::string path(const std::string& name = {}) const { return m_path + name; }
    /// Writes a file, creating its folders, and returns its full path.
    std::string write(const std::string& name, std::string_view content) const;

private:
    std::string m_path;
};

/// The folder that holds the built assets/ and sample-event/, with a trailing "/".
std::string buildFolder();

}  // namespace test
