#pragma once

#include <string>

#include "core/ZipArchive.h"

/// Search paths, files and folders, and the extraction of zip archives.
class FileManager {
public:
    static FileManager* getInstance();

    /// Appends the folders that a property list holds under a key to the search paths.
    static void addFileSearchPath(const std::string& configFile, const std::string& key);
    static bool checkFileExists(const std::string& path);
    static bool isFolderExists(const std::string& path);
    /// With its missing parents; true when it is there already.
    static bool createFolder(const std::string& path);
    static bool removeFile(const std::string& path);

    /// Extracts an archive into the folder that holds it; what was written before a failure stays.
    /// An archive with an entry that would land outside that folder, or outside its subfolder
    /// `onlyFolder` when one is named, or that goes beyond the limits, is refused before anything
    /// is written.
    static bool unZipFile(const std::string& zipPath, const std::string& onlyFolder = {},
                          const ZipLimits& limits = {});

private:
    FileManager() = default;
};
