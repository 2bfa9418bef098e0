#pragma once

#include <string>
#include <vector>

/// Reads a table of separated values in place; its cells live as long as the reader.
class CSVHelper {
public:
    CSVHelper() = default;
    CSVHelper(const CSVHelper&) = delete;
    CSVHelper& operator=(const CSVHelper&) = delete;

    /// With tabs for separators, double quotes have no meaning.
    void setTabSeperator() { m_separator = '\t'; }
    /// False only when there is no such file.
    bool parse(const std::string& path);

    /// The header line included.
    unsigned int getRowCount() const { return static_cast<unsigned int>(m_rows.size()); }
    /// Null for a cell that the table lacks.
    const char* getData(unsigned int row, unsigned int column) const;

private:
    void tokenize();

    char m_separator = ',';
    std::vector<std::vector<const char*>> m_rows;
    std::string m_bytes;
};
