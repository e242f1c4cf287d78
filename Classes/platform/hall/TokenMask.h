#pragma once

#include <string>

/// A text from the hall, fit for a log: the values of "openKey" and "payToken" read "***", however
/// they are escaped and whether or not the text parses. In doubt it hides too much.
std::string maskTokens(const std::string& text);
