#pragma once
// A read-only table model over a dataset, for grids: one row per dataset row,
// the chosen fields as columns with their titles and widths. The model follows
// the dataset (open, close, refresh, delete) and, once tied to a view, keeps
// the view's current row and the dataset's current row together.
#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class QAbstractItemView;

namespace vex
{

class DatasetBase;

class ModeloDataset : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Coluna {
        QString campo; // field name (any case)
        QString titulo; // header text
        int largura = 0; // pixels; 0: the view decides
    };

    // ds must outlive the model.
    ModeloDataset(DatasetBase& ds, QList<Coluna> colunas, QObject* pai = nullptr);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    // Shows the model in view, sets the column widths, and ties the view's
    // current row to the dataset's current row in both directions.
    void Liga(QAbstractItemView* view);

private:
    void recarrega();
    void seguePosicao();

    DatasetBase& m_ds;
    QList<Coluna> m_colunas;
    QPointer<QAbstractItemView> m_view;
    int m_linhas = 0;
    bool m_sincronizando = false;
};

} // namespace vex
