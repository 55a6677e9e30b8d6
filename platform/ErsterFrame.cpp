#include "platform/ErsterFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quotaro {
namespace {

// Read through stdio: a C++ file stream would set up the C++ library's
// locale first and so add its pages to the figure it measures.
long residentKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long v = -1;
    char zeile[256];
    while (std::fgets(zeile, sizeof zeile, status))
        if (std::string_view(zeile).starts_with("VmRSS:")) {
            std::string_view kib(zeile);
            kib.remove_prefix(6);
            // The kernel puts a tab and then spaces before the number.
            while (!kib.empty() && (kib.front() == ' ' || kib.front() == '\t'))
                kib.remove_prefix(1);
            kib = kib.substr(0, kib.find(' '));
            std::from_chars(kib.data(), kib.data() + kib.size(), v);
            break;
        }
    std::fclose(status);
    return v;
}

// Platform sits below support's number texts, so it converts on its own.
std::string Zahl(long long v)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// The paint event comes before the frame is on screen; the report waits for
// the event loop to come round once more, after the frame was flushed.
class TErsterFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FGemeldet) {
            FGemeldet = true;
            QTimer::singleShot(0, this, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
                const std::string zeile = "first-paint " + Zahl(ns) + " " + Zahl(residentKiB()) + "\n";
                std::fputs(zeile.c_str(), stderr);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool FGemeldet = false;
};

} // namespace

void MeldeErstenFrame(QWidget* fenster)
{
    if (!std::getenv("QUOTARO_FIRST_PAINT_REPORT"))
        return;
    fenster->installEventFilter(new TErsterFrame(fenster));
}

} // namespace quotaro
