// Complementary-data rules: registration status, date of occurrence,
// structural change and linked CNPJs. Codes and dates are compared as the
// stored digit strings.
#include "core/common/valida/Cnpj.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/TCriticaVEXCom.h"

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Txt;

namespace
{

// Only the empty string and the two-digit "00" count as no code, so "0" or "000" count as filled.
bool VazioOuZeros(const QString& codigo)
{
    return codigo.isEmpty() || codigo == u"00"_s;
}

} // namespace

// One reporter call per rule row, kept on one line each.
// clang-format off
void TCriticaVEXCom::CriticaComplementar(DatasetBase& Cad)
{
    // Each rule below runs only when ExisteErro finds its code, and it calls Avanca once after its
    // checks whether or not a row was reported.
    RegistradorErros& r = reg();
    auto c = [&](const QString& campo) { return Txt(Cad, campo); };
    const QString ano = principal().AnoPesq();
    const QString sitcad = c(u"SITCAD"_s);
    const QString datmes = c(u"DATMES"_s);
    const QString datano = c(u"DATANO"_s);
    const QString mudestr = c(u"MUDESTR"_s);
    // The comparison is on the stored strings, so two-digit situations "03" and above count as
    // stopped or closed, while "01" and "02" do not.
    const bool paralisadaOuExtinta = sitcad >= u"03"_s;
    const QString anoRotulo = u"Dados Cadastrais Complementares - Campo \"Ano da Data da Ocorrência\" "_s;

    if (ExisteErro(11)) {
        r.RegistraErro(11, regras::NumeroOuZero(sitcad) == 0, TituloErro(11), {u"dbc004SITCAD"_s});
        Avanca();
    }

    if (ExisteErro(12)) {
        if (paralisadaOuExtinta) {
            // Month and year are demanded only for a stopped or closed company. The year row
            // carries its own field label instead of the catalogue title.
            r.RegistraRequerido(12, datmes, TituloErro(12), true, {u"dbc004DATMES"_s});
            r.RegistraRequerido(12, datano, anoRotulo, true, {u"dbc004DATANO"_s});
        }
        Avanca();
    }

    if (ExisteErro(13)) {
        // Years are compared as text. For example, "2019" < "2020", which matches numeric order
        // while both hold four digits. An empty year is skipped explicitly.
        r.RegistraErro(13, !datano.isEmpty() && datano < ano && paralisadaOuExtinta, TituloErro(13), {u"dbc004DATANO"_s});
        Avanca();
    }

    if (ExisteErro(14)) {
        // An empty year sorts before any non-empty survey year, so 14 fires only for a filled year
        // later than ano.
        r.RegistraErro(14, datano > ano, TituloErro(14), {u"dbc004DATANO"_s});
        Avanca();
    }

    if (ExisteErro(15)) {
        static const QStringList kMudancasComData{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s};
        // Structural-change codes "01" to "05" require the month and year of the occurrence. Any
        // other code, empty included, requires nothing here.
        if (kMudancasComData.contains(mudestr)) {
            r.RegistraRequerido(15, datmes, TituloErro(15), true, {u"dbc004DATMES"_s});
            r.RegistraRequerido(15, datano, anoRotulo + u" "_s, true, {u"dbc004DATANO"_s});
        }
        Avanca();
    }

    if (ExisteErro(16)) {
        // An active company ("01") with no structural change must leave both date parts empty. Any
        // filled part fires the rule, with the focus on the month.
        r.RegistraErro(16, sitcad == u"01"_s && VazioOuZeros(mudestr) && !(datmes.isEmpty() && datano.isEmpty()),
                       TituloErro(16), {u"dbc004DATMES"_s});
        Avanca();
    }

    if (ExisteErro(18)) {
        const QString empresa = c(u"EMPRESA"_s);
        // The full linked number is root, suffix and check digits joined. The root is kept on its
        // own because the equality and fill-order checks below look only at roots.
        QString raiz[3], lig[3];
        for (int n = 0; n < 3; ++n) {
            const QString s = QString::number(n + 1);
            raiz[n] = c(u"RAIZLIG"_s + s);
            lig[n] = raiz[n] + c(u"SUFLIG"_s + s) + c(u"DVLIG"_s + s);
        }
        const bool algumaLigacao = !(lig[0].isEmpty() && lig[1].isEmpty() && lig[2].isEmpty());
        const bool semMotivo = VazioOuZeros(mudestr) && VazioOuZeros(c(u"OUTFORMASLIG"_s));
        // A link with neither a structural change nor another form of link reports one row and
        // skips the remaining checks. Otherwise the checks below run. When neither a link nor a
        // reason is present, none of them fires, because every lig and raiz is empty.
        if (algumaLigacao && semMotivo) {
            r.RegistraErro(18, true,
                           u"Dados Cadastrais Complementares - Campo \"CNPJ  Ligação\" sem Mudança Estrutural nem "
                           u"Outras formas de ligação entre empresas"_s,
                           {u"dbc004RAIZLIG1"_s});
        } else {
            r.RegistraErro(18, !semMotivo && !algumaLigacao,
                           u"Dados Cadastrais Complementares - Campo \"CNPJ de Ligação requerido\" "_s,
                           {u"dbc004RAIZLIG1"_s});
            // Only non-empty joined numbers are validated, and the focus goes to MUDESTR.
            for (int n = 0; n < 3; ++n)
                r.RegistraErro(18, !lig[n].isEmpty() && !CnpjValido(lig[n]),
                               u"Dados Cadastrais Complementares - Campo \"CNPJ de Ligação 0%1\" inválido"_s.arg(n + 1),
                               {u"dbc004MUDESTR"_s});
            // Only the root is compared with EMPRESA, so a link to another establishment with the
            // same root also fires.
            for (int n = 0; n < 3; ++n)
                r.RegistraErro(18, !raiz[n].isEmpty() && raiz[n] == empresa,
                               u"Dados Cadastrais Complementares - Campo \"CNPJ  Ligação 0%1\" igual ao CNPJ da empresa"_s.arg(n + 1),
                               {u"dbc004RAIZLIG%1"_s.arg(n + 1)});
            // Fill order: the second root needs the first, and the third needs the second.
            r.RegistraErro(18, raiz[0].isEmpty() && !raiz[1].isEmpty(),
                           u"É necessário preencher o primeiro campo de CNPJ de ligação para preencher o segundo."_s,
                           {u"dbc004RAIZLIG1"_s});
            r.RegistraErro(18, raiz[1].isEmpty() && !raiz[2].isEmpty(),
                           u"É necessário preencher os dois primeiros campos de CNPJ de ligação para preencher o terceiro."_s,
                           {u"dbc004RAIZLIG2"_s});
        }
        Avanca();
    }

    if (ExisteErro(19)) {
        const QString raiz1 = c(u"RAIZLIG1"_s);
        const QString raiz2 = c(u"RAIZLIG2"_s);
        const QString raiz3 = c(u"RAIZLIG3"_s);
        // Each pair of roots is compared once, with the focus on the later field. For example,
        // equal RAIZLIG1 and RAIZLIG3 flag RAIZLIG3. An empty later root never counts as a
        // duplicate.
        r.RegistraErro(19, !raiz2.isEmpty() && raiz2 == raiz1, TituloErro(19), {u"dbc004RAIZLIG2"_s});
        r.RegistraErro(19, !raiz3.isEmpty() && raiz3 == raiz1, TituloErro(19), {u"dbc004RAIZLIG3"_s});
        r.RegistraErro(19, !raiz3.isEmpty() && raiz3 == raiz2, TituloErro(19), {u"dbc004RAIZLIG3"_s});
        Avanca();
    }
}

// clang-format on

} // namespace vex
