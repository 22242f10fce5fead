// Collection-unit rules: web site, address, telephones, district and postcode.
#include "core/common/valida/TabelaUF.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/TCriticaVEXCom.h"

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Txt;

// One reporter call per rule row, kept on one line each.
// clang-format off
void TCriticaVEXCom::CriticaUnidadeColeta(DatasetBase& Cad)
{
    RegistradorErros& r = reg();
    // Reads a text field of the dataset's current row.
    auto c = [&](const QString& campo) { return Txt(Cad, campo); };
    const QString dddRotulo = u"Unidade de Coleta - Campo \"DDD\" "_s;
    const QString telRotulo = u"Unidade de Coleta - Campo \"Telefone\" "_s;
    // DDD and telephone are read once and shared by codes 9, 10, 185 and the extension check.
    const QString ddd = c(u"DDDUCALT"_s);
    const QString tel = c(u"TELUCALT"_s);

    // Each catalogued code runs its checks and then calls Avanca once; a code not in the catalogue
    // takes no step.
    if (ExisteErro(8)) {
        r.RegistraErro(8, c(u"SITE"_s).isEmpty(), TituloErro(8), {u"dbc03ASITE"_s});
        Avanca();
    }

    if (ExisteErro(9)) {
        const QString numero = c(u"NUMLOGUCALT"_s);
        const QString numeroRotulo = u"Unidade de Coleta - Campo \"Número do Logradouro\" "_s;
        // A unit in DF points the user to a different type-of-street control.
        const QString tipoLogradouro
            = c(u"SGLUFUCALT"_s) == u"DF"_s ? u"DBC03BDESC_LOGDF_UC"_s : u"DBC03BDESC_LOG_UC"_s;
        r.RegistraRequerido(9, c(u"UCALT"_s), u"Unidade de Coleta - Campo \"Sufixo\" "_s, true, {u"dbc03BUCALT"_s});
        r.RegistraRequerido(9, c(u"DVUCALT"_s), u"Unidade de Coleta - Campo \"DV\" "_s, true, {u"dbc03BDVUCALT"_s});
        r.RegistraRequerido(9, c(u"NOMLOGUCALT"_s), u"Unidade de Coleta - Campo \"Nome do Logradouro\" "_s, true, {u"dbc03BNOMLOGUCALT"_s});
        r.RegistraRequerido(9, c(u"SGLUFUCALT"_s), u"Unidade de Coleta - Campo \"UF\" "_s, true, {u"dbc03BSGLUFUCALT"_s});
        r.RegistraRequerido(9, c(u"NMUNUCALT"_s), u"Unidade de Coleta - Campo \"Município\" "_s, true, {u"dbc03BNMUNUCALT"_s});
        r.RegistraRequerido(9, c(u"DESC_LOG_UC"_s), u"Unidade de Coleta - Campo \"Tipo do Logradouro\" "_s, true, {tipoLogradouro});
        r.RegistraRequerido(9, numero, numeroRotulo, true, {u"dbc03BNUMLOGUCALT"_s});
        // The non-zero check runs only for a number NumeroInformado accepts, and it receives that
        // number's value through NumeroOuZero.
        if (regras::NumeroInformado(numero))
            r.RegistraNaoZero(9, numeroRotulo, {}, {u"dbc03BNUMLOGUCALT"_s}, regras::NumeroOuZero(numero));
        r.RegistraRequerido(9, c(u"BAIRROUCALT"_s), u"Unidade de Coleta - Campo \"Bairro/Distrito\" "_s, true, {u"dbc03BBAIRROUCALT"_s});
        // Code 9 requires DDD and telephone outright, so a blank phone is listed under both 9 and
        // 10's siblings only here.
        r.RegistraRequerido(9, ddd, dddRotulo, true, {u"dbc03BDDDUCALT"_s});
        r.RegistraRequerido(9, tel, telRotulo, true, {u"dbc03BTELUCALT"_s});
        r.RegistraErro(9, c(u"NOMLOGUCALT"_s).isEmpty() && !c(u"COMPLUCALT"_s).isEmpty(),
                       u"Unidade de Coleta - Campo \"Complemento\" informado sem \"Nome do Logradouro\"."_s, {u"dbc03BCOMPLUCALT"_s});
        Avanca();
    }

    if (ExisteErro(10)) {
        // Code 10 checks DDD and telephone only once either is filled: both required, DDD exactly
        // 2 characters, telephone 8 to 9.
        if (!(ddd + tel).isEmpty()) {
            r.RegistraRequerido(10, ddd, dddRotulo, true, {u"dbc03BDDDUCALT"_s});
            r.RegistraRequerido(10, tel, telRotulo, true, {u"dbc03BTELUCALT"_s});
            r.RegistraTamanho(10, ddd, 2, {u"dbc03BDDDUCALT"_s}, {}, u"Unidade de Coleta - Campo \"DDD\" deve ter 2 dígitos."_s, 2);
            r.RegistraTamanho(10, tel, 8, {u"dbc03BTELUCALT"_s}, {}, u"Unidade de Coleta - Campo \"Telefone\"  deve estar compreendido entre 8 e 9 dígitos."_s, 9);
        }
        Avanca();
    }
    // The extension check runs even when code 10 is not in the catalogue.
    r.RegistraErro(10, ddd.isEmpty() && tel.isEmpty() && !c(u"RAMALUCALT"_s).isEmpty(),
                   u"Unidade de Coleta - Campo \"Ramal\" informado sem telefone."_s, {u"dbc03BRAMALUCALT"_s});

    if (ExisteErro(185)) {
        const QString uf = c(u"SGLUFUCALT"_s);
        // Only a justification is asked for, and only when both DDD and UF are filled and the DDD
        // does not belong to IndiceUF's UF.
        r.RegistraJustificavel(185, !ddd.isEmpty() && !uf.isEmpty() && !DddDaUF(IndiceUF(uf), ddd), TituloErro(185),
                               {u"dbc03BDDDUCALT"_s});
        Avanca();
    }

    // The shared district and postcode check receives codes 23, 25 and 27 together with the
    // collection unit's field and control names.
    CriticaDistritoCep(Cad, {23, 25, 27, u"CODUFUC"_s, u"CODMUNUC"_s, u"NDISTRUC"_s, u"CEPUCALT"_s, u"SGLUFUCALT"_s, u"NMUNUCALT"_s,
                             u"dbc03BNDISTRUC"_s, u"dbc03BCEPUCALT"_s, u"dbc03bCEPUCALT"_s, u"dbc03BNMUNUCALT"_s});
}

// clang-format on

} // namespace vex
