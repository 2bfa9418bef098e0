/*
 * Makes uniquely named folders that go with their objects, and finds the build folder from the
 * running program's own path.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "velquorandis-XXXXXX") {
    // Fills in the X's in place, and needs them at the end, so the slash is added afterwards.
    if (!mkdtemp(m_path.data())) std::abort();
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code it does not throw, which in a destructor would end the process.
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
}

// From /w/build/debug/bin/tests it gets /w/build/, where joining the empty name adds the slash.
std::string buildFolder() {
    // Test programs are in build/<preset>/bin.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "";
}

}  // namespace test
