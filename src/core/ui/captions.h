#pragma once
// Captions that follow the interface language. A window sets each caption
// through setCaption, which translates it now and remembers its source text on
// the object; on QEvent::LanguageChange the window calls retranslateCaptions
// on itself and every remembered caption is set again from its source. Typed
// text, values and state are never touched: only the named properties.
#include <QCoreApplication>
#include <QString>

class QObject;

namespace core {

// Sets `property` ("text", "title", "windowTitle", "toolTip", "statusTip",
// "accessibleName", "accessibleDescription", "placeholderText", ...) of
// `target` to the translation of `source` in `context`, and remembers it.
// Mark the source for lupdate at the call site (tr-style: QT_TR_NOOP, with
// the window's class as `context`; or QT_TRANSLATE_NOOP with its context).
void setCaption(QObject* target, const char* property, const char* context, const char* source);

// Sets again every caption remembered on `root` and its children.
void retranslateCaptions(QObject* root);

} // namespace core

// Inside a QObject's member function: sets a caption in the class's own
// translation context, the one lupdate gives its tr() and QT_TR_NOOP strings.
#define TORVANE_CAPTION(target, property, source)                                                            \
    ::core::setCaption((target), (property), staticMetaObject.className(), (source))
