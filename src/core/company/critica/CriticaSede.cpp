// Head office rules: address, telephones, postcode against state and
// municipality, informant, new company's CNAE, corporate name, district, e-mail.
#include "core/common/valida/Email.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/TCriticaVEXCom.h"

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Txt;

// One reporter call per rule row, kept on one line each.
// clang-format off
void TCriticaVEXCom::CriticaSede(DatasetBase& Cad, DatasetBase& Emp)
{
    // Each block runs only when ExisteErro accepts its code and ends with Avanca(). Every row goes
    // through the shared reporter r.
    RegistradorErros& r = reg();
    auto c = [&](const QString& campo) { return Txt(Cad, campo); };

    if (ExisteErro(1)) {
        const QString numero = c(u"NUMLOGEMPALT"_s);
        const QString numeroRotulo = u"Sede da Empresa - Campo \"Número do Logradouro\" "_s;
        // For a DF address the street-type message focuses a different control.
        const QString tipoLogradouro
            = c(u"SGLUFEMPALT"_s) == u"DF"_s ? u"DBC03ADESC_LOGDF_EMP"_s : u"DBC03ADESC_LOG_EMP"_s;
        r.RegistraRequerido(1, c(u"NOMLOGEMPALT"_s), u"Sede da Empresa - Campo \"Nome do Logradouro\""_s, true, {u"dbc03ANOMLOGEMPALT"_s});
        r.RegistraRequerido(1, c(u"SGLUFEMPALT"_s), u"Sede da Empresa - Campo \"UF\" "_s, true, {u"dbc03ASGLUFEMPALT"_s});
        r.RegistraRequerido(1, c(u"NMUNEMPALT"_s), u"Sede da Empresa - Campo \"Município\" "_s, true, {u"dbc03ANMUNEMPALT"_s});
        r.RegistraRequerido(1, numero, numeroRotulo, true, {u"dbc03ANUMLOGEMPALT"_s});
        r.RegistraRequerido(1, c(u"DESC_LOG_EMP"_s), u"Sede da Empresa - Campo \"Tipo do Logradouro\""_s, true, {tipoLogradouro});
        // The non-zero check runs only when NumeroInformado accepts the text, and receives the
        // value from NumeroOuZero.
        if (regras::NumeroInformado(numero))
            r.RegistraNaoZero(1, numeroRotulo, {}, {u"dbc03ANUMLOGEMPALT"_s}, regras::NumeroOuZero(numero));
        r.RegistraRequerido(1, c(u"BAIRROEMPALT"_s), u"Sede da Empresa - Campo \"Bairro/Distrito\" "_s, true, {u"dbc03ABAIRROEMPALT"_s});
        r.RegistraRequerido(1, c(u"DDDEMPALT"_s), u"Sede da Empresa - Campo \"DDD\"  "_s, true, {u"dbc03ADDDEMPALT"_s});
        r.RegistraRequerido(1, c(u"TELEMPALT"_s), u"Sede da Empresa - Campo \"Telefone\" "_s, true, {u"dbc03ATELEMPALT"_s});
        // A complement without a street name is an error even when rule 1's other fields are
        // filled.
        r.RegistraErro(1, c(u"NOMLOGEMPALT"_s).isEmpty() && !c(u"COMPLEMPALT"_s).isEmpty(),
                       u"Sede da Empresa - Campo \"Complemento\" informado sem \"Nome do Logradouro\"."_s, {u"dbc03ACOMPLEMPALT"_s});
        Avanca();
    }

    if (ExisteErro(2)) {
        const QString ddd = c(u"DDDEMPALT"_s);
        const QString tel = c(u"TELEMPALT"_s);
        // DDD and telephone are required together only when either is filled. The size checks take
        // a minimum and maximum: 2 to 2 for DDD and 8 to 9 for the telephone.
        if (!(ddd + tel).isEmpty()) {
            r.RegistraRequerido(2, ddd, u"Sede da Empresa - Campo \"DDD\"  "_s, true, {u"dbc03ADDDEMPALT"_s});
            r.RegistraRequerido(2, tel, u"Sede da Empresa - Campo \"Telefone\" "_s, true, {u"dbc03ATELEMPALT"_s});
            r.RegistraTamanho(2, ddd, 2, {u"dbc03ADDDEMPALT"_s}, {}, u"Sede da Empresa - Campo \"DDD\" deve ter 2 dígitos "_s, 2);
            r.RegistraTamanho(2, tel, 8, {u"dbc03ATELEMPALT"_s}, {}, u"Sede da Empresa - Campo \"Telefone\"  deve estar compreendido entre 8 e 9 dígitos"_s, 9);
        }
        // An extension alone, with both DDD and telephone blank, is an error.
        r.RegistraErro(2, ddd.isEmpty() && tel.isEmpty() && !c(u"RAMALEMPALT"_s).isEmpty(),
                       u"Sede da Empresa - Campo \"Ramal\" informado sem telefone"_s, {u"dbc03ARAMALEMPALT"_s});
        Avanca();
    }

    if (ExisteErro(184)) {
        const QString ddd = c(u"DDDEMPALT"_s);
        const QString uf = c(u"SGLUFEMPALT"_s);
        // Checked only when both DDD and UF are filled; the DDD must belong to the UF's index.
        r.RegistraJustificavel(184, !ddd.isEmpty() && !uf.isEmpty() && !DddDaUF(IndiceUF(uf), ddd), TituloErro(184),
                               {u"dbc03ADDDEMPALT"_s});
        Avanca();
    }

    if (ExisteErro(3)) {
        // One row per address: the fields that make the CEP required, the CEP and UF fields, three
        // messages and the focus control.
        struct Endereco {
            QStringList preenchidos; // any of them filled makes the CEP required
            QString cep, uf;
            QString requerido, tamanho, foraDaUF, foco;
        };
        const Endereco enderecos[] = {
            {{u"NOMLOGEMPALT"_s, u"NUMLOGEMPALT"_s, u"BAIRROEMPALT"_s, u"NMUNEMPALT"_s, u"SGLUFEMPALT"_s},
             u"CEPEMPALT"_s, u"SGLUFEMPALT"_s,
             u"Sede da Empresa - Campo \"CEP\" "_s,
             u"Sede da Empresa - Campo \"CEP\" deve ter 8 dígitos"_s,
             TituloErro(3), u"dbc03ACEPEMPALT"_s},
            {{u"NOMLOGUCALT"_s, u"NUMLOGUCALT"_s, u"BAIRROUCALT"_s, u"NMUNUCALT"_s, u"SGLUFUCALT"_s},
             u"CEPUCALT"_s, u"SGLUFUCALT"_s,
             u"Unidade de Coleta - Campo \"CEP\" "_s,
             u"Unidade de Coleta - Campo \"CEP\" deve ter 8 dígitos"_s,
             u"Unidade de Coleta - Campo \"CEP\" não é válido para a UF informada"_s, u"dbc03BCEPUCALT"_s},
        };
        // The same checks run for the head office and then the collection unit, all under code 3.
        for (const Endereco& e : enderecos) {
            const QString cep = c(e.cep);
            const QString uf = c(e.uf);
            bool algumPreenchido = false;
            // Any single filled address field is enough to make the CEP required.
            for (const QString& campo : e.preenchidos)
                algumPreenchido = algumPreenchido || !c(campo).isEmpty();
            if (algumPreenchido)
                r.RegistraRequerido(3, cep, e.requerido, true, {e.foco});
            // The 8-digit length check is registered for every address, filled or not.
            r.RegistraTamanho(3, cep, 8, {e.foco}, {}, e.tamanho, 8);
            // Checked only when both CEP and UF are filled; the CEP must fit the UF's index.
            r.RegistraErro(3, !cep.isEmpty() && !uf.isEmpty() && !CepDaUF(IndiceUF(uf), cep), e.foraDaUF, {e.foco});
        }
        Avanca();
    }

    if (ExisteErro(7)) {
        const QString ddd = c(u"DDDRESP"_s);
        const QString tel = c(u"TELRESP"_s);
        // The informant's DDD must have exactly 2 digits and the telephone 8 to 9 digits, as in
        // rule 2.
        r.RegistraRequerido(7, c(u"NRESP"_s), TituloErro(7), true, {u"dbc03ANRESP"_s});
        r.RegistraRequerido(7, ddd, u"Sede da Empresa - Campo \"DDD do Informante\" "_s, true, {u"dbc03ADDDRESP"_s});
        r.RegistraRequerido(7, tel, u"Sede da Empresa - Campo \"Telefone do Informante\" "_s, true, {u"dbc03ATELRESP"_s});
        r.RegistraTamanho(7, ddd, 2, {u"dbc03ADDDRESP"_s}, {}, u"Sede da Empresa - Campo \"DDD do Informante\" deve ser com 2 dígitos "_s, 2);
        r.RegistraTamanho(7, tel, 8, {u"dbc03ATELRESP"_s}, {}, u"Sede da Empresa - Campo \"Telefone do Informante\"  deve estar compreendido entre 8 e 9 dígitos"_s, 9);
        Avanca();
    }

    if (ExisteErro(20)) {
        // A new company ("1") answering "T" in V0098 needs both V0221 and CNAE filled; either
        // blank fires.
        const bool semCnae = Txt(Emp, u"V0221"_s).isEmpty() || Txt(Emp, u"CNAE"_s).isEmpty();
        r.RegistraErro(20, c(u"EMPNOVA"_s) == u"1"_s && Txt(Emp, u"V0098"_s) == u"T"_s && semCnae, TituloErro(20),
                       {u"dbc00gCNAE"_s});
        Avanca();
    }

    if (ExisteErro(21)) {
        r.RegistraErro(21, c(u"RAZAO"_s).isEmpty(), TituloErro(21), {u"dbc03ARAZAO"_s});
        Avanca();
    }

    // Codes 22, 24 and 26 select district, CEP-municipality and divergent-CEP. The CEP focus is
    // given twice, once for each postcode rule.
    CriticaDistritoCep(Cad, {22, 24, 26, u"CODUFEMP"_s, u"CODMUNEMP"_s, u"NDISTREMP"_s, u"CEPEMPALT"_s, u"SGLUFEMPALT"_s, u"NMUNEMPALT"_s,
                             u"DBC03ANDISTREMP"_s, u"dbc03ACEPEMPALT"_s, u"dbc03ACEPEMPALT"_s, u"dbc03ANMUNEMPALT"_s});

    if (ExisteErro(28)) {
        const QString email = c(u"EMAILRESP"_s);
        QString motivo;
        // Only a filled e-mail is validated; the reason from ValidaEmail is appended to the title.
        if (!email.isEmpty() && !ValidaEmail(email, motivo))
            r.RegistraErro(28, true, TituloErro(28) + u". "_s + motivo, {u"dbc03AEMAILRESP"_s});
        Avanca();
    }
}

// clang-format on

} // namespace vex
