#pragma once
// A fresh installed data folder in a temporary directory, for every test that
// needs a store: <pasta>/db/vex.db with the chosen surveys (both by default),
// the shared, reference and layout tables and the sample data.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vextest
{

class PastaInstalada
{
public:
    struct Opcoes {
        bool empresa = true;
        bool produto = true;
        QString pastaReferencia; // empty: the embedded sample data
        QString pastaFrases; // empty: the embedded phrase lists
    };

    // Installs at once; a failed installation fails the test (ADD_FAILURE)
    // and leaves ok() false.
    PastaInstalada();
    explicit PastaInstalada(const Opcoes& opcoes);
    // Closes every connection opened through abre().
    ~PastaInstalada();
    PastaInstalada(const PastaInstalada&) = delete;
    PastaInstalada& operator=(const PastaInstalada&) = delete;

    bool ok() const { return m_ok; }
    // The data folder D (the programs' folder of a deployment).
    QString pasta() const { return m_dir.path(); }
    // D/db and D/db/vex.db.
    QString pastaBanco() const;
    QString arquivoBanco() const;
    // Opens (or reopens) a named connection on the store, Unicode functions
    // registered; closed when the fixture goes away.
    QSqlDatabase abre(const QString& nomeConexao = QStringLiteral("teste"));

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    QStringList m_conexoes;
};

} // namespace vextest
