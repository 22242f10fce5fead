/*
 * Turns a field choice and a search text into SQL over CADPROD, joined with PRODNCM for the
 * eight-digit NCM. It then runs that SQL in a dataset and returns its row count.
 */
#include "core/product/PesquisaProdutos.h"

#include "core/common/db/Dataset.h"

#include <QRegularExpression>

namespace vex::prd
{

using namespace Qt::StringLiterals;

ConsultaProdutos MontaPesquisaProdutos(CampoPesquisa campo, const QString& texto)
{
    QString t = texto.trimmed().toLower();
    ConsultaProdutos c;
    if (campo == CampoPesquisa::Ncm8) {
        // Anything other than exactly eight characters returns an empty query, and
        // PesquisaProdutos turns that into -1.
        if (t.size() != 8)
            return c;
        c.sql = u"Select * From prodncm p, cadprod c  Where p.cod_quoral = c.codprod And p.cod_ncm_limpo = "
                u":ncm "
                "Order By p.cod_quoral"_s;
        c.valores.insert(u"ncm"_s, t);
        return c;
    }
    if (campo == CampoPesquisa::Ncm4)
        t = t.left(4);
    const QString coluna = campo == CampoPesquisa::CodigoQuoral ? u"CodProd"_s
        : campo == CampoPesquisa::Nome                          ? u"Descricao"_s
        : campo == CampoPesquisa::Ncm4                          ? u"NCM"_s
                                                                : u"CNAE"_s;
    c.sql = u"SELECT * FROM CADPROD"_s;
    // Each word gets its own parameter, and the conditions are joined with AND: "oleo soja" binds
    // p0 and p1, and both must appear. Blank text adds no Where, so every row matches.
    const QStringList palavras = t.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (int i = 0; i < palavras.size(); ++i) {
        const QString nome = u"p"_s + QString::number(i);
        c.sql += (i == 0 ? u" Where "_s : u" and "_s) + u"instr(LOWER("_s + coluna + u"), :"_s + nome
            + u") > 0"_s;
        c.valores.insert(nome, palavras[i]);
    }
    return c;
}

int PesquisaProdutos(Dataset& ds, CampoPesquisa campo, const QString& texto)
{
    const ConsultaProdutos c = MontaPesquisaProdutos(campo, texto);
    // -1 marks rejected input, which is different from a search that finds no rows.
    if (c.sql.isEmpty())
        return -1;
    ds.fecha();
    ds.defineSql(c.sql);
    for (auto it = c.valores.begin(); it != c.valores.end(); ++it)
        ds.defineParametro(it.key(), it.value());
    ds.abre();
    return ds.quantidade();
}

} // namespace vex::prd
