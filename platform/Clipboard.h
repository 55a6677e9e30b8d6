#pragma once

#include <QString>

namespace quotaro {

// Puts plain text on the system clipboard; tests install a recorder.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    virtual void setText(const QString& text);

    static TClipboard& current();
    static void install(TClipboard* clipboard); // nullptr restores the system clipboard
};

} // namespace quotaro
