#include "core/CSVHelper.h"

#include <utility>

#include "engine/storage/Files.h"

using namespace engine;

bool CSVHelper::parse(const std::string& path) {
    m_rows.clear();
    if (!files::exists(path)) return false;
    m_bytes = files::readText(path).value_or("");
    if (!m_bytes.empty() && m_bytes.back() != '\n') m_bytes += '\n';
    tokenize();
    return true;
}

void CSVHelper::tokenize() {
    std::vector<const char*> row;
    const char* cell = m_bytes.data();
    bool quoted = false;
    for (char& byte : m_bytes) {
        if (byte == '"' && m_separator == ',') {
            quoted = !quoted;
            if (quoted && cell == &byte) ++cell;
        } else if (byte == '\n' || (byte == m_separator && !quoted)) {
            row.push_back(std::exchange(cell, &byte + 1));
            if (byte == '\n') m_rows.push_back(std::exchange(row, {}));
        } else if (byte != '\r') {
            continue;
        }
        byte = '\0';
    }
}

const char* CSVHelper::getData(unsigned int row, unsigned int column) const {
    return row < m_rows.size() && column < m_rows[row].size() ? m_rows[row][column] : nullptr;
}
