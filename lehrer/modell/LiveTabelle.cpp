/*
 * Presents a TLiveSammlung as a flat Qt table without copying it: each cell is read from the
 * collection when a view asks, so the collection must outlive the model. The collection's signals
 * are turned into the model's own notifications, while ZeitWeiter is called from outside to
 * refresh times that change without any signal.
 */
#include "lehrer/modell/LiveTabelle.h"

#include "live/LiveSammlung.h"
#include "platform/Clock.h"

namespace quotaro {

namespace {

// "12:05" for minutes and seconds.
QString Dauer(qint64 Ms)
{
    // Minutes are not folded into hours: 3725000 ms is 3725 s and reads "62:05".
    const qint64 s = Ms / 1000;
    return QStringLiteral("%1:%2").arg(QString::number(s / 60), QString::number(s % 60).rightJustified(2, u'0'));
}

} // namespace

TLiveTabelle::TLiveTabelle(const TLiveSammlung& Sammlung, QObject* parent)
    : QAbstractTableModel(parent),
      FSammlung(Sammlung)
{
    // Qt wants beginInsertRows before the row count changes and endInsertRows after it, so the
    // collection has to emit ZeileKommt before it adds the row and ZeileGekommen afterwards.
    connect(&Sammlung, &TLiveSammlung::ZeileKommt, this, [this](int Zeile) { beginInsertRows({}, Zeile, Zeile); });
    connect(&Sammlung, &TLiveSammlung::ZeileGekommen, this, [this] { endInsertRows(); });
    connect(&Sammlung, &TLiveSammlung::ZeileGeaendert, this,
            [this](int Zeile) { emit dataChanged(index(Zeile, 0), index(Zeile, Spaltenzahl - 1)); });
}

int TLiveTabelle::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FSammlung.Schueler().size());
}

int TLiveTabelle::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Spaltenzahl; }

QVariant TLiveTabelle::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const TLiveSchueler& s = FSammlung.Schueler()[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Name:
        return s.Code == s.Pruefung ? s.Name : s.Name + QStringLiteral(" (mehr Zeit)");
    case Stand:
        return s.StandText();
    case Richtig:
        // A second attempt shows neither a score nor a time, only its name and state.
        if (s.Stand == TLiveSchueler::TStand::ZweiterVersuch)
            return QString();
        return QStringLiteral("%1 von %2").arg(QString::number(s.Richtig()), QString::number(s.Antworten.size()));
    case Zeit:
        if (s.Stand == TLiveSchueler::TStand::ZweiterVersuch)
            return QString();
        return Dauer(s.DauerMs(TClock::current().monotonicMs()));
    default:
        return {};
    }
}

QVariant TLiveTabelle::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return QStringLiteral("Name");
    case Stand:
        return QStringLiteral("Stand");
    case Richtig:
        return QStringLiteral("Richtig bisher");
    case Zeit:
        return QStringLiteral("Zeit");
    default:
        return {};
    }
}

void TLiveTabelle::ZeitWeiter()
{
    // With no rows the last index would be row -1, hence the test.
    if (rowCount() > 0)
        emit dataChanged(index(0, Zeit), index(rowCount() - 1, Zeit));
}

} // namespace quotaro
