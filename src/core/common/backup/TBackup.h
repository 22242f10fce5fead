#pragma once
// A backup ("cópia de segurança"): the chosen companies' rows of every table
// of a set, staged as table files with their JSON texts and packed into one
// archive (TZLBArchive) in a folder the user chooses. Every question and
// message goes through IInteracao.
//
// The archive is built and checked in a private work folder inside the db
// folder ("CopiaSeguranca-XXXXXX"; a leftover of a killed run is removed by
// the next), then copied beside its final name in the destination, forced to
// disk and renamed over it: under the archive's name the destination holds
// the old archive or the complete new one, never a part.
#include "core/common/backup/ConjuntoCopia.h"
#include "core/common/base/Interacao.h"

#include <QSqlDatabase>
#include <functional>

namespace vex
{

// Free bytes of the storage holding a folder (injected by tests).
using ConsultaEspacoLivre = std::function<qint64(const QString& pasta)>;

// The storage's free bytes as the system reports them (QStorageInfo).
qint64 espacoLivreDoSistema(const QString& pasta);

class TBackup
{
public:
    // db: the store's connection (no transaction open); pastaBanco: its db
    // folder. ui outlives the object.
    TBackup(ConjuntoCopia conjunto, const QSqlDatabase& db, const QString& pastaBanco, IInteracao& ui);
    virtual ~TBackup() = default;
    TBackup(const TBackup&) = delete;
    TBackup& operator=(const TBackup&) = delete;

    // The chosen companies (CNPJ roots); the archive is named after the last.
    QStringList Empresas;

    void defineEspacoLivre(ConsultaEspacoLivre consulta) { m_espacoLivre = std::move(consulta); }

    // Runs the backup: destination folder, staging, JSON texts, the
    // overwrite question, the archive and its checks, free space, the copy,
    // the closing message. False when it stopped (its message shown; a
    // cancelled folder choice or a No stop silently). Never throws.
    bool Executa();

    // The archive's final path after a successful Executa.
    const QString& Arquivo() const { return m_arquivo; }
    const ConjuntoCopia& conjunto() const { return m_conjunto; }

private:
    bool executa();

    ConjuntoCopia m_conjunto;
    QSqlDatabase m_db;
    QString m_pastaBanco;
    IInteracao& m_ui;
    ConsultaEspacoLivre m_espacoLivre;
    QString m_arquivo;
};

// A name beside alvo that no file holds yet ("<alvo>.gravando-xxxxxxxx"),
// where an archive is written before it takes its final name.
QString nomeAoLado(const QString& alvo);
// Removes what killed runs left beside the archive's final name
// ("<name>.gravando-xxxxxxxx", any spelling of the name).
void apagaRestosAoLado(const QString& pasta, const QString& nomeArquivo);
// True when the archive at caminho holds exactly entradas, in order, each
// entry readable and matching its CRC.
bool arquivoConfere(const QString& caminho, const QStringList& entradas);

// Removes leftovers of interrupted backups and restores in pastaBanco: the
// set's staging files and the private work folders.
void apagaRestosCopia(const QString& pastaBanco, const ConjuntoCopia& conjunto);

} // namespace vex
