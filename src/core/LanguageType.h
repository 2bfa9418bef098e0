#pragma once

/// An interface language. The numbers are stored, and name the pictures that hold text.
enum class LanguageType {
    English = 0,
    Chinese = 1,
    ChineseTraditional = 2,
    French = 3,
    Italian = 4,
    German = 5,
    Spanish = 6,
    Dutch = 7,
    Russian = 8,
    Korean = 9,
    Japanese = 10,
    Hungarian = 11,
    Portuguese = 12,
    Arabic = 13,
    Norwegian = 14,
    Polish = 15,
    Turkish = 16,
    Ukrainian = 17,
    Romanian = 18,
    Bulgarian = 19,
    Belarusian = 20,
    Vietnamese = 21,
    Thai = 22,
    Indonesian = 23,
    Farsi = 24,
    Finnish = 25,
    Hindi = 26,
    Malay = 27,
};

/// The language that the device is set to; English when it is none of the above.
LanguageType deviceLanguage();

bool isRightToLeft(LanguageType language);

/// The name of a language's string table; "english" for one without a table of its own.
const char* languageTableName(LanguageType language);
