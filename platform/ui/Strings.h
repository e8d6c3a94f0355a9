// Text between the program's byte strings and the toolkit's QString, and the
// caption rules of the windows.
#pragma once

#include <QString>
#include <string>

// The bytes as UTF-8; ASCII text passes unchanged.
QString ToQString(const std::string& Bytes);

// The text as UTF-8 bytes.
std::string ToStdString(const QString& Text);

// A caption as it is displayed: an ampersand marks the next letter as the
// accelerator and is not shown, a doubled one shows one ampersand.
// "E&xit" -> "Exit", "A && B" -> "A & B".
QString ShownCaption(const QString& Caption);
