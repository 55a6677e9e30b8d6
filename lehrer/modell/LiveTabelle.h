#pragma once

#include <QAbstractTableModel>

namespace quotaro {

class TLiveSammlung;

// The class as the desk collects it live, one row a pupil (a refused second
// attempt too): name, where she stands, what is right so far and the time by
// the desk's clock. Results that are done read "fertig, live empfangen"; the
// table of checked pasted results is a model of its own.
class TLiveTabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Name, Stand, Richtig, Zeit, Spaltenzahl };

    explicit TLiveTabelle(const TLiveSammlung& Sammlung, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The times of those still writing go on with the clock.
    void ZeitWeiter();

private:
    const TLiveSammlung& FSammlung;
};

} // namespace quotaro
