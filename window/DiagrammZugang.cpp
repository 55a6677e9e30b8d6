/*
 * Presents a chart to assistive technology as a read-only table. Qt asks the factory for an
 * interface; for a chart it gets a table, which makes a cell object for each position asked for
 * and registers it with QAccessible. A cell holds just its position and a pointer to the table,
 * and goes through that pointer to the chart for text and geometry. The table deletes its
 * registered cells when it is destroyed, so they do not outlive the pointer they hold.
 */
#include "window/DiagrammZugang.h"

#include "window/Diagramme.h"

#include <QAccessibleWidget>
#include <QHash>

namespace quotaro {

namespace {

class TDiagrammZugang;

// One cell of a chart's table, or with row -1 the header of a column. It
// reads its text from the chart each time, so it never shows old figures.
class TDiagrammZelle : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TDiagrammZelle(TDiagrammZugang* Tabelle, int Zeile, int Spalte)
        : FTabelle(Tabelle),
          FZeile(Zeile),
          FSpalte(Spalte)
    {
    }

    bool isValid() const override;
    // With no QObject behind it, a cell cannot be looked up by object, which is why Zelle
    // registers it by hand and keeps the id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return FZeile < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The static_cast matters: the second base lies at another address than the object's
        // start, and a bare this turned into void* would give the caller a wrong pointer.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return FSpalte; }
    int rowIndex() const override { return FZeile; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TDiagrammZugang* FTabelle;
    int FZeile;
    int FSpalte;
};

// The chart as a table: the column headers first, then the cells row by row.
class TDiagrammZugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TDiagrammZugang(TDiagramm* Diagramm)
        : QAccessibleWidget(Diagramm, QAccessible::Table)
    {
    }
    ~TDiagrammZugang() override
    {
        // Takes the id out of the registry and deletes the cell object with it.
        for (QAccessible::Id id : std::as_const(FZellen))
            QAccessible::deleteAccessibleInterface(id);
    }

    TDiagramm* Diagramm() const { return static_cast<TDiagramm*>(widget()); }

    // The cell, made on first demand and kept while the chart lives; row -1 is the header.
    QAccessibleInterface* Zelle(int Zeile, int Spalte) const
    {
        if (Zeile < -1 || Zeile >= rowCount() || Spalte < 0 || Spalte >= columnCount())
            return nullptr;
        // Numbers the header row first, then the data rows. With four columns, row 2, column 1
        // gets (2 + 1) * 4 + 1 = 13. This is also the child index, and it fits the stored cells
        // only as long as the column count stays the same.
        const int schluessel = (Zeile + 1) * columnCount() + Spalte;
        auto da = FZellen.constFind(schluessel);
        if (da != FZellen.constEnd())
            return QAccessible::accessibleInterface(*da);
        // The lookup is const, but the cell has to return its table as a non-const interface from
        // parent() and table().
        auto* z = new TDiagrammZelle(const_cast<TDiagrammZugang*>(this), Zeile, Spalte);
        FZellen.insert(schluessel, QAccessible::registerAccessibleInterface(z));
        return z;
    }

    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface* child(int i) const override
    {
        // The column count is tested first to avoid a division by zero. The rest undoes the
        // numbering in Zelle: with four columns, child 13 is row 13 / 4 - 1 = 2, column 13 % 4 =
        // 1, and children 0 to 3 are headers in row -1. Zelle refuses an index past the end.
        return columnCount() > 0 && i >= 0 ? Zelle(i / columnCount() - 1, i % columnCount()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        if (!c || c->parent() != this || c->role() == QAccessible::Table)
            return -1;
        auto* zelle = const_cast<QAccessibleInterface*>(c)->tableCellInterface();
        // The inverse of child(): a header's row -1 becomes 0, so its index is its column.
        return zelle ? (zelle->rowIndex() + 1) * columnCount() + zelle->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates. A row has one area for all its cells, so its
        // first cell, which names it, answers for the row. Areas are rounded outwards and
        // neighbours may share a pixel; the lower row number then wins.
        const QPoint p = Diagramm()->mapFromGlobal(QPoint(x, y));
        for (int z = 0; z < rowCount(); ++z)
            if (Diagramm()->Zeilenbereich(z).contains(p))
                return Zelle(z, 0);
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Zelle would take row -1 as the header, but here rows are data rows only; headers are reached
    // through child() or columnHeaderCells().
    QAccessibleInterface* cellAt(int row, int column) const override { return row < 0 ? nullptr : Zelle(row, column); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // value() gives an empty string for a column out of range, where operator[] would not be
    // allowed.
    QString columnDescription(int column) const override { return Diagramm()->Spalten().value(column); }
    QString rowDescription(int row) const override { return Diagramm()->Zelle(row, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return static_cast<int>(Diagramm()->Spalten().size()); }
    int rowCount() const override { return Diagramm()->Zeilenzahl(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // From the number computed in Zelle to the registered id; mutable because const lookups fill
    // it.
    mutable QHash<int, QAccessible::Id> FZellen;
};

bool TDiagrammZelle::isValid() const { return FTabelle->isValid(); }

QWindow* TDiagrammZelle::window() const { return FTabelle->window(); }

QAccessibleInterface* TDiagrammZelle::parent() const { return FTabelle; }

QString TDiagrammZelle::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return {};
    // If the chart now has fewer rows than when the cell was made, Zelle returns an empty string.
    return FZeile < 0 ? FTabelle->Diagramm()->Spalten().value(FSpalte) : FTabelle->Diagramm()->Zelle(FZeile, FSpalte);
}

QRect TDiagrammZelle::rect() const
{
    const TDiagramm* d = FTabelle->Diagramm();
    // A header has no place of its own in the drawing, so it reports the whole chart.
    const QRect r = FZeile < 0 ? d->rect() : d->Zeilenbereich(FZeile);
    return QRect(d->mapToGlobal(r.topLeft()), r.size());
}

QList<QAccessibleInterface*> TDiagrammZelle::columnHeaderCells() const
{
    if (FZeile < 0)
        return {};
    return {FTabelle->Zelle(-1, FSpalte)};
}

QList<QAccessibleInterface*> TDiagrammZelle::rowHeaderCells() const
{
    // The first column names the row.
    if (FZeile < 0 || FSpalte == 0)
        return {};
    return {FTabelle->Zelle(FZeile, 0)};
}

QAccessibleInterface* TDiagrammZelle::table() const { return FTabelle; }

QAccessibleInterface* DiagrammFabrik(const QString& Klasse, QObject* o)
{
    // Qt tries the class names from the object's own up through its base classes, so this one name
    // serves both kinds of chart. It must include the namespace, as the meta-object's name does.
    if (Klasse == QLatin1String("quotaro::TDiagramm"))
        if (auto* d = qobject_cast<TDiagramm*>(o))
            return new TDiagrammZugang(d);
    return nullptr;
}

} // namespace

void InstalliereDiagrammZugang()
{
    // The initializer of a function's static runs once, however many charts call this.
    static const bool installiert = [] {
        QAccessible::installFactory(&DiagrammFabrik);
        return true;
    }();
    (void)installiert;
}

} // namespace quotaro
