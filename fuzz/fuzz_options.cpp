// The options dialog's box rules over any text.
//   - each rule leaves its own result unchanged (a box whose text changes runs
//     its rule again, so a rule that did not would loop);
//   - a colour box shows "0", "255" or what was typed; a width box shows a text
//     that sorts from "1" to "50";
//   - the preview colour lies in 0 .. 16777215 and the slider value in 1 .. 50.
#include "core/logic/numbertext.h"
#include "fuzzinput.h"
#include "options/logic/boxrules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::array<QString, 3> texts = {input.text(), input.text(), input.text()};

    for (const QString& text : texts) {
        const QString colour = options::colourBoxText(text);
        FUZZ_CHECK(options::colourBoxText(colour) == colour, text + QLatin1String(" -> ") + colour);
        FUZZ_CHECK(colour == u"0" || colour == u"255" || colour == text,
                   text + QLatin1String(" -> ") + colour);

        const QString width = options::widthBoxText(text);
        FUZZ_CHECK(options::widthBoxText(width) == width, text + QLatin1String(" -> ") + width);
        FUZZ_CHECK(core::compareText(width, QStringLiteral("1")) >= 0 &&
                       core::compareText(width, QStringLiteral("50")) <= 0,
                   text + QLatin1String(" -> ") + width);

        const QString written = options::writtenWidthText(text);
        FUZZ_CHECK(options::writtenWidthText(written) == written, text + QLatin1String(" -> ") + written);

        if (const auto slider = options::sliderValueFor(text))
            FUZZ_CHECK(*slider >= options::minimumDrawWidth && *slider <= options::maximumDrawWidth, text);
    }
    // Whatever the boxes hold after their rules, the preview is a colour or nothing.
    std::array<QString, 3> shown;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = options::colourBoxText(texts[i]);
    for (const auto& boxes : {texts, shown})
        if (const auto colour = options::previewColour(boxes))
            FUZZ_CHECK(*colour >= 0 && *colour <= 16777215, boxes[0] + boxes[1] + boxes[2]);
    return 0;
}
