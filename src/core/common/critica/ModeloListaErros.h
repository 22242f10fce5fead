#pragma once
// The error list of a check run, in the core: one row per reported error
// with its caption, kind, tag (index into the focus-target list), code,
// local unit and product line. The desktop list view shows it through the Qt
// model interface; vexctl prints its captions. While a run adds rows they
// stay in report order; ordenaPorLegenda() gives the order the user sees.
#include "core/common/critica/RErro.h"
#include "core/common/critica/TCamposFocus.h"

#include <QAbstractListModel>

namespace vex
{

// What the user did about a listed error in this session, after the check
// that listed it (the next check lists only what is still pending).
enum class Resolucao { Pendente, Justificada, Confirmada };

struct EntradaErro {
    QString legenda; // " 007: message." as listed
    TipoErro tipo = ekCorrija;
    int tag = 0; // index into the focus-target list
    int codigo = 0;
    QString ul; // order number of the unit of a per-unit error (ULALT, SUFIXOUL), else empty
    QString dvUl; // its check digits (DVULALT, DVUL), else empty
    QString codProd; // CODPROD of the product line of a per-line error, else empty
    Resolucao resolucao = Resolucao::Pendente;
};

class ModeloListaErros : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Papel {
        PapelTipo = Qt::UserRole + 1, // TipoErro as int
        PapelIcone, // 19, 21 or 18
        PapelTag,
        PapelCodigo,
        PapelUL,
        PapelCampos, // QStringList of control names
        PapelDvUL,
        PapelCodProd,
        PapelResolucao, // Resolucao as int
    };

    explicit ModeloListaErros(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Empties the rows and the focus-target list (and hides the line below).
    void limpa();
    // While the list has no error, shows the single line "Nenhum Erro
    // Encontrado!" (icon 23, tag -1, code 0) as its only row. The error
    // accessors below never count it.
    void defineNenhumErroVisivel(bool visivel);
    // Appends a row whose tag is the next focus-target entry (holding campos);
    // the tag given in entrada is ignored.
    void adiciona(EntradaErro entrada, const QStringList& campos);
    void adiciona(
        const QString& legenda, TipoErro tipo, int codigo, const QString& ul, const QStringList& campos);
    // Sorts the rows by caption (code first, then message; letters compared
    // without regard to case or accents); rows with equal captions keep their order.
    void ordenaPorLegenda();

    int quantidade() const { return int(m_entradas.size()); }
    bool vazio() const { return m_entradas.isEmpty(); }
    const EntradaErro& entrada(int linha) const { return m_entradas.at(linha); }
    const QList<EntradaErro>& entradas() const { return m_entradas; }
    // The control names of a row (through its tag).
    QStringList campos(int linha) const { return m_focus.Campos(m_entradas.at(linha).tag); }
    QStringList legendas() const;
    // Rows with this code (and, when ul is not empty, this unit), in list order.
    QList<int> linhasDoCodigo(int codigo, const QString& ul = {}) const;
    // Marks the rows of linhasDoCodigo(codigo, ul) as resolved r (a
    // justification or confirmation was stored); returns how many rows.
    int marcaResolucao(int codigo, const QString& ul, Resolucao r);

private:
    bool linhaNenhumErro() const { return m_nenhumErro && m_entradas.isEmpty(); }

    QList<EntradaErro> m_entradas;
    TCamposFocus m_focus;
    bool m_nenhumErro = false;
};

} // namespace vex
