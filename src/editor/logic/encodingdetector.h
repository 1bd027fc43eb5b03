#pragma once
// Guessing a file's encoding from its bytes with the system's charset
// detector (libuchardet). The library is loaded the first time a guess is
// asked for, never linked, so a run that opens no file pays nothing for it.
#include <QByteArrayView>
#include <QString>

namespace editor {

// The detector's name for the encoding of `bytes` ("BIG5", "WINDOWS-1251",
// "ASCII"), or empty when it has none or the library is not installed.
QString detectEncoding(QByteArrayView bytes);

// Whether the detector library could be loaded (it is loaded now if needed).
bool encodingDetectorAvailable();

} // namespace editor
