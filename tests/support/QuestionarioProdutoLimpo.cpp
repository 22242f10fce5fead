/*
 * Returns a fixed list of SQL statements for a store. Nine deletes empty the questionnaire tables;
 * then six inserts write one unit, its company row, its cadastral and economic rows and two
 * product lines, all for company 11222333, unit 0001-81, year 2023. Run in list order, the deletes
 * come first, so running the list again does not duplicate rows.
 */
#include "support/QuestionarioProdutoLimpo.h"

namespace vextest
{

QStringList SqlQuestionarioLimpo()
{
    // The unit's key values ('11222333', '0001', '81', '2023') are repeated identically in every
    // insert. The two product lines' totprodvend, 2600000 + 1300000, add up to the unit's
    // totvendano of 3900000.
    return {
        "delete from infcademp",
        "delete from infcadul",
        "delete from infecoul",
        "delete from infprodul",
        "delete from infjustuls",
        "delete from infjustulprd",
        "delete from t_cadul",
        "delete from infempc",
        "delete from inful",
        "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, cnae, ulunica) values "
        "('11222333', '0001', '81', '0', '1', '10937', '1')",
        "insert into infcademp (anopesq, empresa, sede, dvcnpj, razao, nresp, cargoresp, dddresp, telresp, "
        "emailresp, marcaerro, site, gravaqst, retifica, sitcad, mudestr, outformaslig, ind_importado) "
        "values "
        "('2023', '11222333', '0001', '81', 'DOCES DE TESTE LTDA', 'MARIA DA SILVA', 'GERENTE', '11', "
        "'33334444', 'maria@doces.com.br', 'E', 'www.doces.com.br', 0, 0, '01', '00', '00', 0)",
        "insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, coduful, codmunul, "
        "sitcadul, "
        "cnae, dvcnae, ind_importado) values ('2023', '11222333', '0001', '81', 'SP', 'São Paulo', '35', "
        "'50308', '01', '1093', '7', 0)",
        "insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq, totvendano, matprima01) values "
        "('2023', '11222333', '0001', '81', 4000000, 3900000, 'Açúcar')",
        "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, unidmedalt, "
        "qtdeprod, qtdevend, totprodvend, codncm, ind_importado) values ('2023', '11222333', '0001', '81', "
        "'1093.2100', 'Gomas de mascar', 't', 't', 120, 100, 2600000, '1704.10 + 2106.90.50', 0)",
        "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, unidmedalt, "
        "qtdeprod, qtdevend, totprodvend, codncm, ind_importado) values ('2023', '11222333', '0001', '81', "
        "'1093.2040', 'Chocolate em barras e tabletes', 't', 't', 50, 40, 1300000, '1806.31.10', 0)",
    };
}

} // namespace vextest
