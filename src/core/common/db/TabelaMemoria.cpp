/*
 * Supplies DatasetBase's storage hooks for a table with no backing store. The columns come only
 * from adicionaCampo, opening loads nothing, deleting does nothing, and writing only numbers
 * inserted rows. The rows therefore live only in the base class's row list and are lost when it
 * drops them.
 */
#include "core/common/db/TabelaMemoria.h"

namespace vex
{

TabelaMemoria::TabelaMemoria(const QString& nome, QObject* parent)
    : DatasetBase(nome, parent)
{
}

Campo& TabelaMemoria::adicionaCampo(const QString& nome, TipoCampo tipo, int largura)
{
    if (ativo())
        erroInterno(QStringLiteral("campo '%1' acrescentado com a tabela aberta").arg(nome));
    // The comparison ignores case, so "Nome" after "NOME" is rejected.
    for (const Coluna& c : m_colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            erroInterno(QStringLiteral("campo '%1' já existe").arg(nome));
    m_colunas.append({ nome, tipo, largura, false });
    // The base gets the whole column list again after each addition, so campo(nome) on the next
    // line finds the new field.
    declaraCampos(m_colunas);
    return campo(nome);
}

void TabelaMemoria::esvazia()
{
    if (!ativo())
        return;
    cancela();
    linhas().clear();
    primeiro();
}

QList<DatasetBase::Coluna> TabelaMemoria::preparaAbertura()
{
    return m_colunas;
}

void TabelaMemoria::carregaLinhas()
{
    // Opening starts empty (closing dropped the rows); a refresh keeps them.
}

void TabelaMemoria::gravaLinha(Linha& l, const std::vector<bool>&, bool inserindo)
{
    // Ids count up from 1 per table and are never reused after deletions or esvazia. For example,
    // three inserts, one delete and another insert give 1, 2, 3 and 4.
    if (inserindo)
        l.id = m_proximoId++;
}

void TabelaMemoria::apagaLinha(const Linha&) { }

} // namespace vex
