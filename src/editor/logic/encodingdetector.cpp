/*
 * Loads the charset detector library at run time and wraps its five C functions. detector()
 * resolves them once, on its first call, into a shared table. detectEncoding() creates a detector
 * handle, feeds it at most the first mebibyte of the bytes, finishes it, reads the charset name
 * and destroys the handle.
 */
#include "editor/logic/encodingdetector.h"

#include <QLibrary>
#include <algorithm>

namespace editor {
namespace {

// The detector's C interface, as its header declares it.
struct Detector {
    using Handle = void*;
    Handle (*create)() = nullptr;
    void (*destroy)(Handle) = nullptr;
    int (*feed)(Handle, const char*, size_t) = nullptr;
    void (*finish)(Handle) = nullptr;
    const char* (*charset)(Handle) = nullptr;

    // All five must resolve; one missing function makes the whole detector count as unavailable.
    bool loaded() const { return create && destroy && feed && finish && charset; }
};

const Detector& detector()
{
    static const Detector loaded = [] {
        Detector result;
        // Static, so the library stays loaded for as long as the resolved pointers are used. The 0
        // asks for major version 0 of the library file.
        static QLibrary library(QStringLiteral("uchardet"), 0);
        if (!library.load())
            return result;
        result.create = reinterpret_cast<decltype(result.create)>(library.resolve("uchardet_new"));
        result.destroy = reinterpret_cast<decltype(result.destroy)>(library.resolve("uchardet_delete"));
        result.feed = reinterpret_cast<decltype(result.feed)>(library.resolve("uchardet_handle_data"));
        result.finish = reinterpret_cast<decltype(result.finish)>(library.resolve("uchardet_data_end"));
        result.charset = reinterpret_cast<decltype(result.charset)>(library.resolve("uchardet_get_charset"));
        return result;
    }();
    return loaded;
}

} // namespace

bool encodingDetectorAvailable()
{
    return detector().loaded();
}

QString detectEncoding(QByteArrayView bytes)
{
    const Detector& library = detector();
    if (!library.loaded() || bytes.isEmpty())
        return {};
    // The start of a file tells its encoding; a very large one is not read
    // through to the end.
    constexpr qsizetype enough = 1 << 20;
    // 1 << 20 bytes is 1 MiB, so a 3 MiB file is judged by its first 1 MiB.
    const QByteArrayView sample = bytes.first(std::min(bytes.size(), enough));
    Detector::Handle handle = library.create();
    if (!handle)
        return {};
    QString name;
    // A non-zero return from feeding leaves the name empty, but the handle is destroyed either
    // way.
    if (library.feed(handle, sample.data(), size_t(sample.size())) == 0) {
        library.finish(handle);
        if (const char* charset = library.charset(handle))
            name = QString::fromLatin1(charset);
    }
    library.destroy(handle);
    return name;
}

} // namespace editor
