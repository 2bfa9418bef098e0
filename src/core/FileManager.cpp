#include "core/FileManager.h"

#include "core/ZipArchive.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

FileManager* FileManager::getInstance() {
    static auto* instance = new FileManager;
    return instance;
}

void FileManager::addFileSearchPath(const std::string& configFile, const std::string& key) {
    if (!checkFileExists(configFile)) return;
    const PropertyMap config = readPropertyList(configFile).value_or(PropertyMap{});
    for (const Property& folder : property(config, key).asArray())
        files::addSearchPath(folder.asText());
}

bool FileManager::checkFileExists(const std::string& path) {
    return !path.empty() && files::exists(path);
}

bool FileManager::isFolderExists(const std::string& path) {
    return files::folderExists(path);
}

bool FileManager::createFolder(const std::string& path) {
    return files::createFolder(path);
}

bool FileManager::removeFile(const std::string& path) {
    return files::removeFile(path);
}

bool FileManager::unZipFile(const std::string& zipPath, const std::string& onlyFolder,
                            const ZipLimits& limits) {
    return ZipArchive(zipPath).extract(onlyFolder, limits);
}
