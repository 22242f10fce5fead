// The layering the README promises, checked on the source tree: every
// #include "core/…" or "gui/…" of src/ and apps/ is read and held against two
// tables. The folder rules below hold whatever the modules are; the module
// table comes from the build (each core module's folder and DEPENDS, written
// by CMake), so a core module includes exactly the modules it declares.
#include "support/Suporte.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace
{

// A file under the first folder never includes one under the second. Paths
// are those of the includes ("core/…", "gui/…") and "apps/…" for the programs.
const struct {
    const char* de;
    const char* proibido;
} kProibidos[] = {
    { "core/", "gui/" }, // the core has no widgets
    { "apps/vexctl/", "gui/" }, // the command-line tool runs on the core alone
    { "report/", "gui/" }, // reports draw on Qt Gui alone, for vexctl too
    { "core/", "report/" },
    { "report/common/", "core/company/" },
    { "report/common/", "report/company/" },
    { "core/common/", "core/company/" }, // the shared library serves both surveys
    { "core/common/", "core/product/" },
    { "gui/common/", "gui/company/" },
    { "gui/common/", "gui/product/" },
    { "core/company/", "core/product/" }, // the surveys never meet in code
    { "core/product/", "core/company/" },
    { "gui/company/", "core/product/" },
    { "gui/company/", "gui/product/" },
    { "gui/product/", "core/company/" },
    { "gui/product/", "gui/company/" },
};

struct Inclusao {
    QString arquivo; // as the include paths name it: "core/common/db/Conexao.cpp", "apps/vexctl/main.cpp"
    int linha;
    QString alvo; // "core/common/base/VexErro.h"

    std::string onde() const
    {
        return QStringLiteral("%1:%2: %3").arg(arquivo).arg(linha).arg(alvo).toStdString();
    }
};

// Every quoted include of a core or GUI header in the sources under raiz/pasta.
QList<Inclusao> inclusoes(const QString& pasta)
{
    static const QRegularExpression diretiva(
        QStringLiteral("^\\s*#\\s*include\\s*\"((?:core|gui|report)/[^\"]+)\""));
    const QDir raiz(vextest::pastaFonte());
    QList<Inclusao> r;
    QDirIterator it(raiz.filePath(pasta), { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QString nome = raiz.relativeFilePath(caminho);
        if (nome.startsWith(QLatin1String("src/")))
            nome = nome.mid(4);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << caminho.toStdString();
        QTextStream in(&f);
        for (int n = 1; !in.atEnd(); ++n) {
            const auto m = diretiva.match(in.readLine());
            if (m.hasMatch())
                r.append({ nome, n, m.captured(1) });
        }
    }
    return r;
}

QList<Inclusao> todasInclusoes()
{
    return inclusoes(QStringLiteral("src")) + inclusoes(QStringLiteral("apps"));
}

struct Modulo {
    QString nome;
    QString pasta; // "core/common/db/"
    QStringList dependencias;
};

// The build's module table: "nome pasta dependência…" per line.
QList<Modulo> tabelaModulos()
{
    QList<Modulo> r;
    QFile f(QStringLiteral(VEX_TABELA_MODULOS));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << VEX_TABELA_MODULOS;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList partes = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (partes.size() >= 2)
            r.append({ partes.at(0), partes.at(1) + QLatin1Char('/'), partes.mid(2) });
    }
    return r;
}

// The module whose folder holds caminho (the deepest one), or nullptr.
const Modulo* moduloDe(const QList<Modulo>& modulos, const QString& caminho)
{
    const Modulo* r = nullptr;
    for (const Modulo& m : modulos)
        if (caminho.startsWith(m.pasta) && (!r || m.pasta.size() > r->pasta.size()))
            r = &m;
    return r;
}

// False for a module whose folder is not written yet (an empty placeholder).
bool temFontes(const Modulo& m)
{
    QDirIterator it(QDir(vextest::pastaFonte()).filePath(QStringLiteral("src/") + m.pasta),
        { QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext();
}

TEST(Camadas, NoFileIncludesWhatItsFolderForbids)
{
    const QList<Inclusao> todas = todasInclusoes();
    ASSERT_GT(todas.size(), 100) << "source tree not found at " << vextest::pastaFonte().toStdString();
    for (const Inclusao& i : todas)
        for (const auto& regra : kProibidos)
            if (i.arquivo.startsWith(QLatin1String(regra.de))
                && i.alvo.startsWith(QLatin1String(regra.proibido)))
                ADD_FAILURE() << i.onde() << " — " << regra.de << " never includes " << regra.proibido;
}

TEST(Camadas, ACoreModuleIncludesExactlyTheModulesItDeclares)
{
    const QList<Modulo> modulos = tabelaModulos();
    ASSERT_FALSE(modulos.isEmpty());
    QMap<QString, QSet<QString>> usados; // module -> modules it includes
    for (const Inclusao& i : todasInclusoes()) {
        if (!i.arquivo.startsWith(QLatin1String("core/")))
            continue;
        const Modulo* de = moduloDe(modulos, i.arquivo);
        if (!de) {
            ADD_FAILURE() << i.arquivo.toStdString() << " lies in no core module: add a vex_core_module line";
            continue;
        }
        const Modulo* alvo = moduloDe(modulos, i.alvo);
        if (!alvo) {
            ADD_FAILURE() << i.onde() << " — " << de->nome.toStdString()
                          << " includes a file of no core module";
            continue;
        }
        if (alvo == de)
            continue;
        usados[de->nome].insert(alvo->nome);
        if (!de->dependencias.contains(alvo->nome))
            ADD_FAILURE() << i.onde() << " — " << de->nome.toStdString() << " does not declare "
                          << alvo->nome.toStdString() << " in DEPENDS";
    }
    for (const Modulo& m : modulos)
        for (const QString& d : m.dependencias)
            if (temFontes(m) && !usados.value(m.nome).contains(d))
                ADD_FAILURE() << m.nome.toStdString() << " declares " << d.toStdString()
                              << " in DEPENDS but includes nothing of it";
}

} // namespace
