#pragma once
// The files of a table file on disk: <Nome>.dat, <Nome>.idx and <Nome>.json in
// one folder. Names are matched without regard to case ("GInfCadc.dat" is
// also "GINFCADC.DAT"), and a file is only ever replaced whole, by renaming a
// finished temporary file of the same folder over it.
#include <QByteArray>
#include <QList>
#include <QString>

namespace vex
{

// Extensions of the parts of a table file, with the dot.
namespace extensoesTabela
{
inline const QString Dados = QStringLiteral(".dat");
inline const QString Indices = QStringLiteral(".idx");
inline const QString Json = QStringLiteral(".json");
} // namespace extensoesTabela

// Path of pasta/<nome><extensao> found without regard to case; empty when absent.
QString localizaArquivoTabela(const QString& pasta, const QString& nome, const QString& extensao);

// Removes every spelling of <nome>.dat, .idx and .json in pasta, and a journal
// SQLite may have left beside the .dat. True when none remains. Throws
// ErroInterno when nome is not a plain SQL name (it could leave the folder).
bool apagaArquivosTabela(const QString& pasta, const QString& nome);

// Renames the finished file temporario (REQUIRES: in pasta) to pasta/nomeArquivo,
// replacing an existing file in one step, then removes other spellings of the
// name. Throws VexErro ("Não foi possível gravar o arquivo ...") on failure.
void substituiArquivo(const QString& temporario, const QString& pasta, const QString& nomeArquivo);

// Writes conteudo to pasta/nomeArquivo through a temporary file and a rename,
// then removes other spellings of the name; for staging files, so the data
// is not forced to disk. Throws VexErro on failure.
void gravaArquivo(const QString& pasta, const QString& nomeArquivo, const QByteArray& conteudo);

// A finished temporary file (REQUIRES: in the target's folder) and the file
// name it is to become.
struct ArquivoPronto {
    QString temporario;
    QString nomeArquivo;
};

// Renames several finished temporary files over their targets in pasta, all
// or none: when one rename fails, the targets already replaced get back their
// previous content (or are removed when they did not exist) and VexErro
// ("Não foi possível gravar o arquivo ...") is thrown. On success other
// spellings of the names are removed. The temporaries left on failure are
// the caller's to remove.
void substituiArquivos(const QString& pasta, const QList<ArquivoPronto>& arquivos);

} // namespace vex
