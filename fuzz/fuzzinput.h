#pragma once
// What every fuzz target shares: reading the fuzzer's bytes as small values
// and texts, and failing loudly when a property does not hold.
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The fuzzer's bytes, read from the front.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    // The next byte, or 0 past the end.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // The next byte as a number below `count`.
    int below(int count) { return byte() % count; }
    bool flag() { return byte() & 1; }
    // The bytes up to the next 0 byte (or the end) read as UTF-8.
    QString text()
    {
        const std::size_t start = at_;
        while (at_ < size_ && data_[at_] != 0)
            ++at_;
        const QString result =
            QString::fromUtf8(reinterpret_cast<const char*>(data_ + start), qsizetype(at_ - start));
        if (at_ < size_)
            ++at_; // the separator
        return result;
    }
    // Every byte not read yet.
    QByteArrayView rest()
    {
        const QByteArrayView result(data_ + at_, qsizetype(size_ - at_));
        at_ = size_;
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Whether a text shows a number that is not one ("inf", "nan", "Infinity", "NaN").
inline bool showsNonNumber(const QString& text)
{
    return text.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

[[noreturn]] inline void fail(const char* property, const QString& detail, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, property, qPrintable(detail));
    std::abort();
}

} // namespace fuzz

// Aborts with the property and a detail text when the property does not hold.
#define FUZZ_CHECK(property, detail)                                                                         \
    do {                                                                                                     \
        if (!(property))                                                                                     \
            fuzz::fail(#property, (detail), __FILE__, __LINE__);                                             \
    } while (false)
