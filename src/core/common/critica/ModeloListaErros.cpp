/*
 * Holds the error rows of a check run and serves them to views through Qt roles. Each row's tag
 * points into the focus-target list kept alongside it, so adiciona grows both together and limpa
 * empties both together. Sorting moves rows but keeps their tags, so focus lookups still work.
 * While the list is empty and the "no error" line is on, views see one synthetic row that the row
 * accessors never count. Resolution marks change rows in place and notify views row by row.
 */
#include "core/common/critica/ModeloListaErros.h"

#include "core/common/text/StrUtls.h"

#include <algorithm>
#include <vector>

namespace vex
{

ModeloListaErros::ModeloListaErros(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ModeloListaErros::rowCount(const QModelIndex& parent) const
{
    // The list is flat: the children of any valid index have no rows.
    if (parent.isValid())
        return 0;
    return linhaNenhumErro() ? 1 : int(m_entradas.size());
}

QVariant ModeloListaErros::data(const QModelIndex& index, int role) const
{
    // The synthetic line answers only display, icon, tag -1 and code 0; every other role is empty.
    if (linhaNenhumErro() && index.isValid() && index.row() == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return kNenhumErroEncontrado;
        case PapelIcone:
            return icones::NenhumErro;
        case PapelTag:
            return -1;
        case PapelCodigo:
            return 0;
        default:
            return {};
        }
    }
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entradas.size())
        return {};
    const EntradaErro& e = m_entradas.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return e.legenda;
    case PapelTipo:
        return int(e.tipo);
    case PapelIcone:
        return IconeDoTipo(e.tipo);
    case PapelTag:
        return e.tag;
    case PapelCodigo:
        return e.codigo;
    case PapelUL:
        return e.ul;
    case PapelCampos:
        // The names are resolved through the tag, so they stay with the row after sorting.
        return m_focus.Campos(e.tag);
    case PapelDvUL:
        return e.dvUl;
    case PapelCodProd:
        return e.codProd;
    case PapelResolucao:
        return int(e.resolucao);
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloListaErros::roleNames() const
{
    QHash<int, QByteArray> nomes = QAbstractListModel::roleNames();
    nomes.insert(PapelTipo, "tipo");
    nomes.insert(PapelIcone, "icone");
    nomes.insert(PapelTag, "tag");
    nomes.insert(PapelCodigo, "codigo");
    nomes.insert(PapelUL, "ul");
    nomes.insert(PapelCampos, "campos");
    nomes.insert(PapelDvUL, "dvul");
    nomes.insert(PapelCodProd, "codprod");
    nomes.insert(PapelResolucao, "resolucao");
    return nomes;
}

void ModeloListaErros::limpa()
{
    beginResetModel();
    m_entradas.clear();
    m_focus.Limpa();
    // This also turns the "no error" line off; after a run that found nothing, the caller has to
    // turn it on again.
    m_nenhumErro = false;
    endResetModel();
}

void ModeloListaErros::defineNenhumErroVisivel(bool visivel)
{
    // Nothing happens when the value is unchanged, so views are not reset without need.
    if (visivel == m_nenhumErro)
        return;
    beginResetModel();
    m_nenhumErro = visivel;
    endResetModel();
}

void ModeloListaErros::adiciona(EntradaErro entrada, const QStringList& campos)
{
    const int linha = int(m_entradas.size());
    // The tag is taken before Adiciona, so it is the index the row's campos will have in the focus
    // list: the first row gets 0, the second 1.
    entrada.tag = m_focus.Quantidade();
    beginInsertRows({}, linha, linha);
    m_entradas.append(std::move(entrada));
    m_focus.Adiciona(campos);
    endInsertRows();
}

void ModeloListaErros::adiciona(
    const QString& legenda, TipoErro tipo, int codigo, const QString& ul, const QStringList& campos)
{
    EntradaErro e;
    e.legenda = legenda;
    e.tipo = tipo;
    e.codigo = codigo;
    e.ul = ul;
    adiciona(std::move(e), campos);
}

void ModeloListaErros::ordenaPorLegenda()
{
    // The key folds case and accents so the order does not depend on the
    // machine's locale; the raw caption breaks ties between spellings.
    // Each key is made once, not on every comparison.
    std::vector<std::pair<QString, qsizetype>> chaves;
    chaves.reserve(size_t(m_entradas.size()));
    for (qsizetype i = 0; i < m_entradas.size(); ++i)
        chaves.emplace_back(SemAcentos(m_entradas.at(i).legenda).toUpper(), i);
    beginResetModel();
    // Folded keys compare first, and rows whose keys match are ordered by raw caption. Because the
    // sort is stable, rows with identical captions keep their report order.
    std::stable_sort(chaves.begin(), chaves.end(), [&](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : m_entradas.at(a.second).legenda < m_entradas.at(b.second).legenda;
    });
    QList<EntradaErro> ordenadas;
    ordenadas.reserve(m_entradas.size());
    // Each entry is moved once from its old slot into sorted order, and the moved-from list is
    // then replaced whole.
    for (const auto& [chave, i] : chaves)
        ordenadas.append(std::move(m_entradas[i]));
    m_entradas = std::move(ordenadas);
    endResetModel();
}

QStringList ModeloListaErros::legendas() const
{
    QStringList r;
    for (const EntradaErro& e : m_entradas)
        r << e.legenda;
    return r;
}

QList<int> ModeloListaErros::linhasDoCodigo(int codigo, const QString& ul) const
{
    QList<int> r;
    for (int i = 0; i < m_entradas.size(); ++i) {
        const EntradaErro& e = m_entradas.at(i);
        // An empty ul matches every unit, so a query without a unit also returns per-unit rows of
        // that code.
        if (e.codigo == codigo && (ul.isEmpty() || e.ul == ul))
            r << i;
    }
    return r;
}

int ModeloListaErros::marcaResolucao(int codigo, const QString& ul, Resolucao r)
{
    const QList<int> linhas = linhasDoCodigo(codigo, ul);
    for (int i : linhas) {
        m_entradas[i].resolucao = r;
        // Each changed row is signalled on its own; rows do not move. The count returned is 0 when
        // no row matches.
        emit dataChanged(index(i), index(i));
    }
    return int(linhas.size());
}

} // namespace vex
