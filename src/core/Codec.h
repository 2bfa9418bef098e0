#pragma once

#include <string>

/// The text form of stored balances: Base64 with an alphabet of our own.

std::string veskSaveData(const void* bytes, unsigned int length);
/// Decodes up to the first character that is not of the alphabet.
std::string veskParseData(const std::string& text);
