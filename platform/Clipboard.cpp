/*
 * Hands out one replaceable clipboard object; an installed one is not owned and must stay alive
 * until it is replaced.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quotaro {
namespace {

TClipboard* installed = nullptr;

} // namespace

void TClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

TClipboard& TClipboard::current()
{
    static TClipboard system;
    return installed ? *installed : system;
}

void TClipboard::install(TClipboard* clipboard) { installed = clipboard; }

} // namespace quotaro
