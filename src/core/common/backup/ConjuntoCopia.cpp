/*
 * Derives names from a backup set's file list. File names are classified by extension, and staged
 * names get the prefix. The archive's entry order, each company's archive name and the lookup of
 * restore steps all come from here. Table names match ignoring case.
 */
#include "core/common/backup/ConjuntoCopia.h"

namespace vex
{

bool arquivoDeDados(const QString& arquivo)
{
    return arquivo.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
}

QString tabelaDoArquivo(const QString& arquivo)
{
    // The last dot is the cut: "a.b.dat" gives "a.b", and a name with no dot is returned whole.
    const qsizetype ponto = arquivo.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? arquivo : arquivo.left(ponto);
}

QStringList ConjuntoCopia::arquivosPreparados() const
{
    QStringList r;
    for (const QString& a : arquivos)
        r << PrefixoCopia + a;
    return r;
}

QStringList ConjuntoCopia::entradasArquivo() const
{
    // Each table's files, then its JSON text: "X.dat", "X.idx", "X.json".
    QStringList r;
    for (qsizetype i = 0; i < arquivos.size(); ++i) {
        r << PrefixoCopia + arquivos[i];
        const QString tabela = tabelaDoArquivo(arquivos[i]);
        // A table's end is found only by comparing with the next file. If a table's files are not
        // adjacent, each run of them gets its own JSON entry.
        const bool ultimoDaTabela = i + 1 == arquivos.size()
            || tabelaDoArquivo(arquivos[i + 1]).compare(tabela, Qt::CaseInsensitive) != 0;
        if (ultimoDaTabela) {
            QString dados = tabela;
            // The JSON takes the spelling of the table's last .dat file. For "InfCadC.dat"
            // followed by "InfcadC.idx", the entry is "BkpRstInfCadC.json".
            for (const QString& a : arquivos)
                if (arquivoDeDados(a) && tabelaDoArquivo(a).compare(tabela, Qt::CaseInsensitive) == 0)
                    dados = tabelaDoArquivo(a);
            r << PrefixoCopia + dados + QStringLiteral(".json");
        }
    }
    for (const auto& t : textos)
        r << t.first;
    return r;
}

QString ConjuntoCopia::nomeArquivoEmpresa(const QString& raiz) const
{
    QString r = nomeArquivo;
    // The match ignores case, and the replacement writes a lowercase ".dat", so "X.DAT" with raiz
    // "r" becomes "X_r.dat".
    const qsizetype i = r.indexOf(QLatin1String(".dat"), 0, Qt::CaseInsensitive);
    if (i >= 0)
        r.replace(i, 4, QLatin1Char('_') + raiz + QStringLiteral(".dat"));
    return r;
}

const PassoCopia* ConjuntoCopia::passo(const QString& tabela) const
{
    // The first matching step wins. The pointer points into passos and stays valid only while that
    // list is unchanged.
    for (const PassoCopia& p : passos)
        if (p.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

} // namespace vex
