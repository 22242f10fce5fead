#pragma once
// The year and the company list of a text backup (the product survey's
// backup archive: "headerc.txt" with "ano=" and the company index
// "indices2.txt"), read from the archive in memory, for the product
// program's previous-year import. Entry names are matched without regard to
// case; texts are Windows-1252. Each failure is shown in an "ERRO" box and
// the operation ends silently.
#include "core/common/base/Interacao.h"

#include <QList>
#include <QMap>
#include <QString>

namespace vex
{

// One line of the company index: the CNPJ root and the company's name.
struct EmpresaCopiaTexto {
    QString raiz;
    QString razao;
};

namespace textosImport
{
inline const QString NaoEncontrado = QStringLiteral("Arquivo de backup não encontrado");
inline const QString VersaoAntiga = QStringLiteral(
    "Não foi possível abrir o arquivo de backup:\r\nverifique se o arquivo é válido ou se é uma versão mais "
    "antiga.");
inline const QString Corrompido = QStringLiteral(
    "Não foi possível abrir o arquivo de backup:\r\nverifique se o arquivo é válido ou se está corrompido");
inline const QString AnoInvalido = QStringLiteral(
    "Ano do arquivo de backup inválido: %1\r\nVerifique se o arquivo é válido ou se o ano é o mesmo.");
inline const QString NenhumaEmpresa = QStringLiteral("nenhuma empresa encontrada");
} // namespace textosImport

// How reading an entry of a backup archive went.
enum class LeituraCopia { Ok, SemArquivo, Ilegivel };

// The first of nomes (any case, plain names only) that the archive holds,
// read whole into conteudo, never onto the disk; qual gets its position in
// nomes. SemArquivo when there is no such file; Ilegivel when the archive
// cannot be opened, holds none of them or the entry is damaged.
LeituraCopia leEntradaCopia(
    const QString& arquivo, const QStringList& nomes, QByteArray& conteudo, int* qual = nullptr);

// The lines of a Windows-1252 text with CR LF (or LF) line ends.
QStringList linhasTextoCopia(const QByteArray& conteudo);

// The header of a text backup ("headerc.txt", else "header.txt") as its
// name=value lines, names in lower case. Ilegivel also when the archive has
// no header.
LeituraCopia leCabecalhoCopia(const QString& arquivo, QMap<QString, QString>& valores);

class TImport
{
public:
    // anoPesquisa: the survey year (four digits). ui outlives the object.
    TImport(const QString& anoPesquisa, IInteracao& ui);

    // True when the archive's header is readable and its "ano" is not the
    // survey year (a previous year's backup); otherwise the message is shown.
    bool VerificaAno(const QString& arquivo);
    // The company index ("indices2.txt", else the older "indices.txt"): the
    // first 8 characters of each line as the root, the rest as the name.
    // Empty, with the message shown, when unreadable or empty.
    QList<EmpresaCopiaTexto> Empresas(const QString& arquivo);
    // Set by Empresas when the index was "indices.txt".
    bool FormatoAntigo() const { return m_formatoAntigo; }

private:
    QString m_ano;
    IInteracao& m_ui;
    bool m_formatoAntigo = false;
};

} // namespace vex
