#pragma once
// The program folder and names relative to it ("\Data\Image\LoadPicture.jpg").
#include <QString>

namespace core {

// The folder that holds the program.
QString programFolder();
// Overrides the program folder (tests); an empty text restores the default.
void setProgramFolderForTesting(const QString& folder);

// The program folder joined with a relative name that begins with a
// backslash; backslashes become the platform's separator and each part of
// the name is looked up without regard to letter case, so "verdana.ttf"
// finds "Verdana.ttf". A part that matches nothing is kept as written.
QString programPath(const QString& relativeName);

// Looks up an existing path part by part without regard to case; the path
// itself when nothing matches.
QString resolveCaseInsensitive(const QString& path);

} // namespace core
