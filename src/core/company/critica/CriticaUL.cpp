// Per-unit rules of Part III (INFUL): address and telephones, situation,
// links, type, products (chapter J) and economic data (chapter K). Every rule
// walks all units by itself, in table order, and takes one step per unit;
// "%s" in its messages is the unit's ULALT-DVULALT.
#include "core/common/critica/LinhaRegra.h"
#include "core/common/text/Formata.h"
#include "core/common/valida/Cnpj.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/LeituraValores.h"
#include "core/company/critica/TCriticaVEXCom.h"

#include <QHash>
#include <QSqlQuery>

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Num;
using regras::Txt;

namespace
{

// Whether the unit's row in the local-unit register marks it as new in the
// survey (ULNOVANOVA "1"). The register is no reference table: a row that
// cannot be read is no new unit.
bool ULNovaNaPesquisa(
    const TCustomCritica& critica, const QString& ano, const QString& empresa, const QString& ul)
{
    // Without a query object nothing can be read, so the unit is taken as not new.
    const auto q = critica.NovaConsulta();
    if (!q)
        return false;
    // Mode 1 reads the view and also filters it by survey year. Otherwise %2 stays empty, and the
    // local table is filtered by company and unit only.
    const bool servidor = critica.Modo() == 1;
    const QString sql = u"select * from %1 where empresa = ? and ul = ? %2"_s.arg(
        servidor ? u"v_caduls"_s : u"t_cadul"_s, servidor ? u"and anopesq = ?"_s : QString());
    if (!q->prepare(sql))
        return false;
    // Bind order must follow the placeholders: company, unit, then the year only when the third
    // "?" exists.
    q->addBindValue(empresa);
    q->addBindValue(ul);
    if (servidor)
        q->addBindValue(ano);
    // Only the first matching row is read. A failed exec or no row gives false, and trimming lets
    // " 1" count as new.
    return q->exec() && q->next() && q->value(u"ULNOVANOVA"_s).toString().trimmed() == u"1"_s;
}

} // namespace

// Runs every local-unit rule of Part III in code order, each over all UL rows. The u and v helpers
// read whatever row the current walk has reached, so they are called only inside the rule lambdas.
void TCriticaVEXCom::CriticaUL(DatasetBase& UL, DatasetBase& Emp)
{
    RegistradorErros& r = reg();
    regras::GaranteAberto(Emp);
    regras::GaranteAberto(UL);
    auto u = [&](const char* campo) { return Txt(UL, QString::fromLatin1(campo)); };
    auto v = [&](const char* campo) { return Num(UL, QString::fromLatin1(campo)); };
    // Fills the "%s" of the catalogue title of the code with the unit identification.
    auto titulo = [&](int codigo, const QString& id) { return Format(TituloErro(codigo), { id }); };
    auto rotulo = [](const QString& padrao, const QString& id) { return Format(padrao, { id }); };
    // A rule written with the reporters themselves (required, length, non-zero rows).
    auto regraUL = [&](int codigo, const std::function<void(const QString& id)>& regra) {
        // The walk happens only when the code is in the catalogue. The rule then reports through r
        // itself, once per row.
        if (ExisteErro(codigo))
            regras::PercorreUL(UL, r, *this, regra);
    };
    // The rule only returns lines per unit. AplicaRegraUL walks UL and labels each unit through
    // regras::IdentificacaoUL.
    auto linhasUL = [&](int codigo, const std::function<LinhasRegra(const QString& id)>& linhas) {
        AplicaRegraUL(*this, r, UL, regras::IdentificacaoUL, codigo, linhas);
    };
    // Read once from the company row before any walk. Rules 120 and 129 compare it with "T" and
    // "F".
    const QString v0098 = Txt(Emp, u"V0098"_s);
    // The survey year is compared with DATANOUL in rule 115 and selects the register rows in
    // ULNovaNaPesquisa.
    const QString ano = principal().AnoPesq();
    // Reference look-ups of this run, by their arguments (the tables do not
    // change while the check runs).
    QHash<QString, QString> cnaes;
    QHash<QString, QString> ceps;
    auto consultaCnae = [&](const QString& cnae) {
        auto it = cnaes.constFind(cnae);
        // A CNAE that was looked up once is answered from the hash, an empty answer included. Two
        // units with the same CNAE cost one ConsultaCnae call.
        return it != cnaes.constEnd() ? it.value() : cnaes.insert(cnae, ConsultaCnae(cnae)).value();
    };
    auto consultaCep = [&](const QString& cep, const QString& municipio) {
        // The separator keeps keys apart: postcode "12" with municipality "345" gives "12|345",
        // not the same key as "123|45".
        const QString chave = cep + QLatin1Char('|') + municipio;
        auto it = ceps.constFind(chave);
        return it != ceps.constEnd() ? it.value() : ceps.insert(chave, ConsultaCep(cep, municipio)).value();
    };

    regraUL(110, [&](const QString& id) {
        const QString uf = u("SGLUFULALT"), munic = u("NMUNULALT"), nome = u("NOMLOGULALT"),
                      numero = u("NUMLOGULALT");
        const QString bairro = u("BAIRROULALT"), cep = u("CEPULALT"), tipo = u("DESC_LOG"),
                      complemento = u("COMPLULALT");
        const QString semLogradouro
            = rotulo(u"UL : %s - Campo \"Complemento\" informado sem \"Nome do Logradouro\" "_s, id);
        // A unit whose whole address is blank is only asked about a stray complement.
        if ((nome + numero + bairro + cep + munic + tipo + uf).isEmpty()) {
            // This is the only check for a blank address; the return skips every required-field
            // line below.
            r.RegistraErro(110, !complemento.isEmpty(), semLogradouro, { u"dbcULICOMPLULALT"_s });
            return;
        }
        // The same label serves the required check and the non-zero check of the number.
        const QString numeroRotulo = rotulo(u"UL : %s - Campo \"Número do Logradouro\"  "_s, id);
        r.RegistraRequerido(
            110, uf, rotulo(u"UL : %s - Campo \"UF \" "_s, id), true, { u"dbcULISGLUFULALT"_s });
        r.RegistraRequerido(
            110, munic, rotulo(u"UL : %s - Campo \"Município\" "_s, id), true, { u"dbcULINMUNULALT"_s });
        r.RegistraRequerido(110, nome, titulo(110, id), true, { u"dbcULINOMLOGULALT"_s });
        r.RegistraRequerido(110, numero, numeroRotulo, true, { u"dbcULINUMLOGULALT"_s });
        // A unit in DF points the user to a different type-of-street control.
        r.RegistraRequerido(110, tipo, rotulo(u"UL : %s - Campo \"Tipo do Logradouro\" "_s, id), true,
            { uf == u"DF"_s ? u"DBCULIDESC_LOGDF"_s : u"DBCULIDESC_LOG"_s });
        // The non-zero check runs only for a number NumeroInformado accepts, and it receives that
        // number's value through NumeroOuZero.
        if (regras::NumeroInformado(numero))
            r.RegistraNaoZero(
                110, numeroRotulo, {}, { u"dbcULINUMLOGULALT"_s }, regras::NumeroOuZero(numero));
        r.RegistraErro(
            110, nome.isEmpty() && !complemento.isEmpty(), semLogradouro, { u"dbcULICOMPLULALT"_s });
        r.RegistraRequerido(110, bairro, rotulo(u"UL : %s - Campo \"Bairro/Distrito\"  "_s, id), true,
            { u"dbcULIBAIRROULALT"_s });
        r.RegistraRequerido(
            110, cep, rotulo(u"UL : %s - Campo \"CEP\"  "_s, id), true, { u"DBCULICEPULALT"_s });
        // Lower and upper length are both 8, so only a postcode of exactly 8 characters passes.
        r.RegistraTamanho(110, cep, 8, { u"DBCULICEPULALT"_s }, {},
            rotulo(u"UL : %s - Campo \"CEP\" deve ter 8 dígitos"_s, id), 8);
        // The postcode is checked against the UF's range only when UF, municipality and postcode
        // are all filled. Otherwise the required checks above already report the gap.
        r.RegistraErro(110,
            !uf.isEmpty() && !munic.isEmpty() && !cep.isEmpty() && !CepDaUF(IndiceUF(uf), cep),
            rotulo(u"UL : %s - Campo \"CEP\" não é válido para a UF informada "_s, id),
            { u"DBCULICEPULALT"_s });
    });
    regraUL(111, [&](const QString& id) {
        const QString ddd = u("DDDULALT"), tel = u("TELULALT");
        // DDD and telephone are demanded only once either of them is filled, so a unit without a
        // phone passes.
        if (!(ddd + tel).isEmpty()) {
            r.RegistraRequerido(
                111, ddd, rotulo(u"UL : %s - Campo \"DDD \" "_s, id), true, { u"DBCULIDDDULALT"_s });
            r.RegistraRequerido(
                111, tel, rotulo(u"UL : %s - Campo \"Telefone \" "_s, id), true, { u"DBCULITELULALT"_s });
            r.RegistraTamanho(111, ddd, 2, { u"DBCULIDDDULALT"_s }, {},
                rotulo(u"UL : %s - Campo \"DDD\" deve ter 2 dígitos"_s, id), 2);
            // Limits 8 and 9 accept both 8- and 9-digit numbers, as the message says.
            r.RegistraTamanho(111, tel, 8, { u"DBCULITELULALT"_s }, {},
                rotulo(u"UL : %s - Campo \"Telefone\"  deve estar compreendido entre 8 e 9 dígitos"_s, id),
                9);
        }
        // Checked for every unit, whether or not a phone was given.
        r.RegistraErro(111, ddd.isEmpty() && tel.isEmpty() && !u("RAMALULALT").isEmpty(),
            rotulo(u"UL : %s - Campo \"Ramal\" informado sem telefone"_s, id), { u"DBCULIRAMALULALT"_s });
    });
    linhasUL(186, [&](const QString& id) -> LinhasRegra {
        const QString ddd = u("DDDULALT"), uf = u("SGLUFULALT");
        // Only a justification is asked for, and only when both DDD and UF are filled and
        // IndiceUF's UF does not own that DDD.
        return { { ekJustifique, !ddd.isEmpty() && !uf.isEmpty() && !DddDaUF(IndiceUF(uf), ddd),
            titulo(186, id), { u"DBCULIDDDULALT"_s } } };
    });
    linhasUL(112, [&](const QString& id) -> LinhasRegra {
        // The company field V0105 switches the rule on. A blank or non-numeric situation reads as
        // zero through NumeroOuZero.
        return { { ekCorrija, Txt(Emp, u"V0105"_s) == u"T"_s && regras::NumeroOuZero(u("SITCADUL")) == 0,
            titulo(112, id), { u"dbcULISITCADUL"_s } } };
    });
    // Shared by rules 113 and 116 for a missing year of occurrence.
    const QString anoRequerido = u"UL : %s - Campo \"Ano da Data da Ocorrência \" requerido "_s;
    linhasUL(113, [&](const QString& id) -> LinhasRegra {
        // The month and the year lines are independent, so a unit missing both gets two lines.
        const bool paralisada = u("SITCADUL") == u"3"_s || u("SITCADUL") == u"4"_s;
        return {
            { ekCorrija, paralisada && u("DATMESUL").isEmpty(), titulo(113, id), { u"dbcULIDATMESUL"_s } },
            { ekCorrija, paralisada && u("DATANOUL").isEmpty(), rotulo(anoRequerido, id),
                { u"dbcULIDATANOUL"_s } },
        };
    });
    linhasUL(114, [&](const QString& id) -> LinhasRegra {
        const QString outras = u("OUTRASSIT");
        return { { ekCorrija,
            u("SITCADUL") == u"1"_s && (outras.isEmpty() || outras == u"0"_s)
                && !(u("DATMESUL").isEmpty() && u("DATANOUL").isEmpty()),
            titulo(114, id), { u"dbcULIOUTRASSIT"_s } } };
    });
    linhasUL(115, [&](const QString& id) -> LinhasRegra {
        // This is a text comparison. Four-digit years order as numbers, so "2025" > "2024" fires,
        // and an empty year never does.
        return { { ekCorrija, u("DATANOUL") > ano, titulo(115, id), { u"dbcULIDATANOUL"_s } } };
    });
    // Re-reads OUTRASSIT on every call, so it always sees the row being walked.
    auto comLigacao = [&] { return u("OUTRASSIT") == u"1"_s || u("OUTRASSIT") == u"3"_s; };
    linhasUL(116, [&](const QString& id) -> LinhasRegra {
        return {
            { ekCorrija, comLigacao() && u("DATMESUL").isEmpty(), titulo(116, id), { u"dbcULIDATMESUL"_s } },
            { ekCorrija, comLigacao() && u("DATANOUL").isEmpty(), rotulo(anoRequerido, id),
                { u"dbcULIDATANOUL"_s } },
        };
    });
    linhasUL(117, [&](const QString& id) -> LinhasRegra {
        return { { ekCorrija,
            comLigacao() && (u("RAIZLIGUL").isEmpty() || u("SUFLIGUL").isEmpty() || u("DVLIGUL").isEmpty()),
            titulo(117, id), { u"dbcULIRAIZLIGUL"_s } } };
    });
    linhasUL(118, [&](const QString& id) -> LinhasRegra {
        // Only an all-blank set of parts skips the check. A partly filled number goes to
        // CnpjValido.
        const QString cnpj = u("RAIZLIGUL") + u("SUFLIGUL") + u("DVLIGUL");
        return { { ekCorrija, !cnpj.isEmpty() && !CnpjValido(cnpj), titulo(118, id),
            { u"dbcULIRAIZLIGUL"_s } } };
    });
    linhasUL(119, [&](const QString& id) -> LinhasRegra {
        return { { ekCorrija, u("RAIZLIGUL") == u("EMPRESA"), titulo(119, id), { u"dbcULIRAIZLIGUL"_s } } };
    });
    linhasUL(120, [&](const QString& id) -> LinhasRegra {
        const QString tipo = u("DSC_TIPO_UL");
        // The unit type is required only when the company's V0098 is not "T".
        return { { ekCorrija, (tipo.isEmpty() || tipo == u"0"_s) && v0098 != u"T"_s, titulo(120, id),
            { u"dbcULIDSC_TIPO_UL"_s } } };
    });
    // The condition is true only for a unit of type "1" in situation "1"; rules 121 and 122 use
    // it.
    auto industrialEmOperacao = [&] { return u("DSC_TIPO_UL") == u"1"_s && u("SITCADUL") == u"1"_s; };
    linhasUL(121, [&](const QString& id) -> LinhasRegra {
        // Every other unit contributes no lines.
        if (!industrialEmOperacao())
            return {};
        const QString p1 = u("V0188"), p2 = u("V0189"), p3 = u("V0190");
        const QString t1 = u("V0191"), t2 = u("V0192"), t3 = u("V0193");
        // Text values tell whether a share was typed. The numbers are used for zero tests and the
        // total.
        const double s1 = v("V0191"), s2 = v("V0192"), s3 = v("V0193");
        const bool tudoVazio = (p1 + p2 + p3 + t1 + t2 + t3).isEmpty();
        const QString item191
            = rotulo(u"UL : %s - Capítulo J item 191 - Participações percentuais requerido"_s, id);
        // An all-blank unit also fails the range line, since its total is 0. Shares 60 + 30 + 20 =
        // 110 fail it too, by exceeding 100.
        const double total = s1 + s2 + s3;
        return {
            { ekCorrija, tudoVazio, titulo(121, id), { u"dbcULJV0188"_s } },
            { ekCorrija, tudoVazio, item191, { u"dbcULJV0191"_s } },
            { ekCorrija, !p1.isEmpty() && s1 == 0, item191, { u"dbcULJV0191"_s } },
            { ekCorrija, p1.isEmpty() && !t1.isEmpty(), titulo(121, id), { u"dbcULJV0188"_s } },
            { ekCorrija, p1.isEmpty() && !t1.isEmpty() && s1 == 0, item191, { u"dbcULJV0191"_s } },
            { ekCorrija, total <= 0 || total > 100,
                rotulo(u"UL : %s - Total soma (J191 + J192 + J193) fora do intervalo de 0 a 100"_s, id),
                { u"dbcULJV0191"_s } },
            { ekCorrija, !p2.isEmpty() && s2 == 0,
                rotulo(u"UL : %s - Capítulo J item 192 - Participações percentuais requerido "_s, id),
                { u"dbcULJV0192"_s } },
            { ekCorrija, p2.isEmpty() && !t2.isEmpty() && t2 != u"0"_s,
                rotulo(u"UL : %s - Capítulo J item 189 - Produto / Serviço requerido"_s, id),
                { u"dbcULJV0189"_s } },
            { ekCorrija, !p3.isEmpty() && s3 == 0,
                rotulo(u"UL : %s - Capítulo J item 193 - Participações percentuais requerido"_s, id),
                { u"dbcULJV0193"_s } },
            { ekCorrija, p3.isEmpty() && !t3.isEmpty() && t3 != u"0"_s,
                rotulo(u"UL : %s - Capítulo J item 190 - Produto / Serviço requerido"_s, id),
                { u"dbcULJV0190"_s } },
        };
    });
    // An economic item holding 0 or 1 counts as not filled in.
    auto zeroOuUm = [](double x) { return x == 0 || x == 1; };
    linhasUL(122, [&](const QString& id) -> LinhasRegra {
        // Summed items count as missing together: V0196 = 1 and V0197 = 0 give 1, so the pair is
        // missing.
        const bool faltaItem = v("V0194") == 0 || zeroOuUm(v("V0195")) || zeroOuUm(v("V0203"))
            || zeroOuUm(v("V0196") + v("V0197")) || zeroOuUm(v("V0201") + v("V0202"));
        return { { ekJustifique, industrialEmOperacao() && faltaItem, titulo(122, id),
            { u"dbcULKV0194"_s, u"dbcULKV0195"_s, u"dbcULKV0196"_s, u"dbcULKV0201"_s, u"dbcULKV0203"_s } } };
    });
    linhasUL(123, [&](const QString& id) -> LinhasRegra {
        const bool faltaItem
            = zeroOuUm(v("V0195")) || zeroOuUm(v("V0198")) || zeroOuUm(v("V0203")) || v("V0194") == 0;
        // The type "2" version of the economic check looks at V0198 instead of the pair sums.
        return { { ekJustifique, u("SITCADUL") == u"1"_s && u("DSC_TIPO_UL") == u"2"_s && faltaItem,
            titulo(123, id), { u"dbcULKV0194"_s, u"dbcULKV0195"_s, u"dbcULKV0198"_s, u"dbcULKV0203"_s } } };
    });
    linhasUL(124, [&](const QString& id) -> LinhasRegra {
        const QString tipo = u("DSC_TIPO_UL");
        return { { ekJustifique,
            (tipo == u"3"_s || tipo == u"4"_s) && u("SITCADUL") == u"1"_s
                && (zeroOuUm(v("V0194")) || zeroOuUm(v("V0195")) || zeroOuUm(v("V0203"))),
            titulo(124, id), { u"dbcULKV0195"_s } } };
    });
    linhasUL(125, [&](const QString& id) -> LinhasRegra {
        const QString tipo = u("DSC_TIPO_UL");
        return { { ekCorrija,
            (tipo == u"2"_s || tipo == u"3"_s || tipo == u"4"_s) && v("V0198") < v("V0196") + v("V0197"),
            titulo(125, id), { u"dbcULKV0198"_s } } };
    });
    linhasUL(126, [&](const QString& id) -> LinhasRegra {
        // For type "1" the reverse case, V0198 above the sum, only asks for confirmation.
        return { { ekConfirme, u("DSC_TIPO_UL") == u"1"_s && v("V0198") > v("V0196") + v("V0197"),
            titulo(126, id), { u"dbcULKV0198"_s } } };
    });
    linhasUL(127, [&](const QString& id) -> LinhasRegra {
        // V0199 is subtracted. With V0196 100, V0198 50, V0199 10 and the rest 0, receipts are
        // 140; against costs of 150 the message gets the gap of 10.
        const double receitas = v("V0196") + v("V0197") + v("V0198") + v("V0200") - v("V0199");
        const double custos = v("V0195") + v("V0201") + v("V0202") + v("V0203");
        return { { ekConfirme, u("DSC_TIPO_UL") == u"1"_s && receitas < custos,
            Format(TituloErro(127), { id, custos - receitas }), { u"dbcULKV0198"_s } } };
    });
    linhasUL(128, [&](const QString& id) -> LinhasRegra {
        bool algumValor = !(u("V0188") + u("V0189") + u("V0190")).isEmpty();
        // The loop stops at the first item column above zero, or never starts once a product text
        // is found.
        for (int item = 191; item <= 204 && !algumValor; ++item)
            algumValor = Num(UL, regras::ColunaItem(item)) > 0;
        // A type "5" unit is reported when it has any chapter J product or any value of items 191
        // to 204.
        return { { ekCorrija, u("DSC_TIPO_UL") == u"5"_s && algumValor, titulo(128, id),
            { u"dbcULJV0188"_s } } };
    });
    linhasUL(129, [&](const QString& id) -> LinhasRegra {
        // The unit is incomplete when both CNAE and activity description are blank, or when any of
        // the six address fields is blank.
        bool incompleto = u("CNAE").isEmpty() && u("DSCATIVUL").isEmpty();
        for (const char* campo :
            { "NOMLOGULALT", "NUMLOGULALT", "BAIRROULALT", "CEPULALT", "SGLUFULALT", "NMUNULALT" })
            incompleto = incompleto || u(campo).isEmpty();
        // The register is read only for a unit the other conditions already single out.
        const bool nova
            = v0098 == u"F"_s && incompleto && ULNovaNaPesquisa(*this, ano, u("EMPRESA"), u("ULALT"));
        return { { ekCorrija, nova, titulo(129, id), { u"dbcULINOMLOGULALT"_s } } };
    });
    linhasUL(130, [&](const QString& id) -> LinhasRegra {
        const QString cnae = u("CNAE");
        // The answer is cached per CNAE. Its first four characters must equal the CNAE and its
        // fifth the DV, so an empty answer fails the first line for any non-empty CNAE.
        const QString comDv = consultaCnae(cnae);
        return {
            { ekCorrija, comDv.left(4) != cnae, titulo(130, id), { u"dbcULICNAE"_s } },
            { ekCorrija, comDv.mid(4, 1) != u("DVCNAE"), titulo(130, id) + u". DV não confere"_s,
                { u"dbcULIDvCnae"_s } },
        };
    });
    regraUL(131, [&](const QString& id) {
        // The district is required only where MunicipioExigeDistrito says the unit's UF and
        // municipality codes need one.
        if (regras::MunicipioExigeDistrito(u("CODUFUL"), u("CODMUNUL")))
            r.RegistraRequerido(131, u("NDISTRUL"), titulo(131, id), true, { u"DBCULINDISTRUL"_s });
    });
    linhasUL(132, [&](const QString& id) -> LinhasRegra {
        const QString cep = u("CEPULALT");
        // The cache is keyed by the postcode and the UF and municipality codes, not by the typed
        // names. An answer of "0" selects this rule.
        return { { ekJustifique, !cep.isEmpty() && consultaCep(cep, u("CODUFUL") + u("CODMUNUL")) == u"0"_s,
            titulo(132, id), { u"DBCULICEPUlALT"_s } } };
    });
    linhasUL(133, [&](const QString& id) -> LinhasRegra {
        const QString cep = u("CEPULALT");
        // The answer "2" selects this rule, which also needs the UF and municipality names filled
        // and points to both controls.
        return { { ekJustifique,
            !cep.isEmpty() && !u("SGLUFULALT").isEmpty() && !u("NMUNULALT").isEmpty()
                && consultaCep(cep, u("CODUFUL") + u("CODMUNUL")) == u"2"_s,
            titulo(133, id), { u"DBCULICEPULALT"_s, u"dbcULINMUNULALT"_s } } };
    });
}

} // namespace vex
