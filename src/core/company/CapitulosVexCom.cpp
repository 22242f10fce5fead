#include "core/company/CapitulosVexCom.h"

#include "core/common/base/VexErro.h"

namespace vex::vexcom
{

const QList<LinhaRoteiro>& RoteiroQuestionario()
{
    // Built on the first call; an entry's position must equal linha - 1, because LinhaDoRoteiro
    // indexes by that, so entries stay in order with no gaps.
    static const QList<LinhaRoteiro> linhas {
        { 1, QStringLiteral("Informações Gerais do Sistema"), 0, {} },
        { 2, QStringLiteral("I - Informações Cadastrais"), 0, {} },
        { 3, QStringLiteral("Da Sede da Empresa"), 1, QStringLiteral("03A") },
        { 4, QStringLiteral("Da Unidade de Coleta"), 1, QStringLiteral("03B") },
        { 5, QStringLiteral("Complementares"), 1, QStringLiteral("004") },
        { 6, QStringLiteral("II - Informações Econômicas da Empresa"), 0, {} },
        { 7, QStringLiteral("A - Pessoal, Salários, Retiradas e Outras Remunerações"), 1,
            QStringLiteral("00A") },
        { 8, QStringLiteral("B - Demonstrativo da Receita no Ano"), 1, {} },
        { 9, QStringLiteral("B1 - Receita Líquida das Vendas"), 2, QStringLiteral("0B1") },
        { 10, QStringLiteral("B2 - Destino Geográfico das Vendas"), 2, QStringLiteral("0B2") },
        { 11, QStringLiteral("B3 - Demais Receitas"), 2, QStringLiteral("0B3") },
        { 12, QStringLiteral("C - Custos e Despesas no Ano"), 1, {} },
        { 13, QStringLiteral("C1 - Gastos de Pessoal"), 2, QStringLiteral("0C1") },
        { 14, QStringLiteral("C2 - Compras e Estoques"), 2, QStringLiteral("0C2") },
        { 15, QStringLiteral("C3 - Procedência das Matérias-primas, Materiais Auxiliares e Componentes"), 2,
            QStringLiteral("0C3") },
        { 16, QStringLiteral("C4 - Custos Diretos de Produção"), 2, QStringLiteral("0C4") },
        { 17, QStringLiteral("C5 - Demais Custos e Despesas"), 2, QStringLiteral("0C5") },
        { 18, QStringLiteral("D - Resultado do Exercício"), 1, QStringLiteral("00D") },
        { 19, QStringLiteral("E - Aquisições e Baixas do Ativo Imobilizado Realizadas no Ano e Ativo"), 1,
            {} },
        { 20, QStringLiteral("E1 - Aquisições"), 2, QStringLiteral("0E1") },
        { 21, QStringLiteral("E2 - Baixas"), 2, QStringLiteral("0E2") },
        { 22, QStringLiteral("E3 - Ativo"), 2, QStringLiteral("0E3") },
        { 23, QStringLiteral("F - Insumos Energéticos"), 1, QStringLiteral("00F") },
        { 24, QStringLiteral("G - Locais de Atuação da Empresa"), 1, QStringLiteral("00G") },
        { 25, QStringLiteral("H - Dados Regionalizados de Unidades Locais Auxiliares ou Administrativas"), 1,
            QStringLiteral("00H") },
        { 26, QStringLiteral("Observações"), 0, {} },
        { 27, QStringLiteral("III - Informações da Unidade Local Produtiva"), 0, {} },
        { 28, QStringLiteral("I - Dados Cadastrais"), 1, QStringLiteral("ULI") },
        { 29, QStringLiteral("J - Produtos Fabricados e Serviços Industriais Prestados"), 1,
            QStringLiteral("ULJ") },
        { 30, QStringLiteral("K - Informações Econômicas"), 1, QStringLiteral("ULK") },
        { 31, QStringLiteral("Observações ULs"), 1, {} },
        { 32, QStringLiteral("Justificativas ULs"), 1, {} },
        { 33, QStringLiteral("Justificativas"), 0, {} },
    };
    return linhas;
}

const LinhaRoteiro& LinhaDoRoteiro(int linha)
{
    // Checked against LinhasRoteiro, not the list's size, so the constant and the list must agree.
    if (linha < 1 || linha > LinhasRoteiro)
        throw ErroInterno(
            QStringLiteral("[LinhaDoRoteiro] erro interno: linha %1 fora do roteiro").arg(linha));
    return RoteiroQuestionario().at(linha - 1);
}

const QStringList& CodigosCapitulos()
{
    static const QStringList codigos = [] {
        QStringList c;
        for (int linha = 1; linha <= 30; ++linha)
            c.append(LinhaDoRoteiro(linha).codigo);
        return c;
    }();
    return codigos;
}

int LinhaDoCodigo(const QString& codigo)
{
    if (codigo.isEmpty())
        return 0;
    const int i = CodigosCapitulos().indexOf(codigo.toUpper());
    return i < 0 ? 0 : i + 1;
}

int LinhaDaTela(int linha)
{
    switch (linha) {
    case 2:
    case 6:
    case 8:
    case 12:
    case 19:
        return linha + 1;
    default:
        return linha;
    }
}

QString CodigoDoControle(const QString& nomeControle)
{
    // At least six characters, since the code is the three after "dbc"; the prefix match ignores
    // case, and "dbc03ARAZAO" gives mid(3, 3) = "03A".
    if (nomeControle.size() < 6 || !nomeControle.startsWith(QLatin1String("dbc"), Qt::CaseInsensitive))
        return {};
    return nomeControle.mid(3, 3).toUpper();
}

} // namespace vex::vexcom
