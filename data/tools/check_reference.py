#!/usr/bin/env python3
"""Consistency checks for the reference data shipped in data/reference and data/frases.

Run from anywhere:  python3 data/tools/check_reference.py [DATA_DIR]
Exit status 0 when every check passes, 1 otherwise (each failure is printed).
Only the standard library is used; nothing here is needed at build time.
"""

import csv
import os
import re
import sys
import unicodedata

# State table: code -> (abbreviation, CEP prefix ranges as (first, last) 3-digit strings).
ESTADOS = {
    '11': ('RO', [('768', '769')]),
    '12': ('AC', [('699', '699')]),
    '13': ('AM', [('690', '692'), ('694', '698')]),
    '14': ('RR', [('693', '693')]),
    '15': ('PA', [('660', '688')]),
    '16': ('AP', [('689', '689')]),
    '17': ('TO', [('770', '779')]),
    '21': ('MA', [('650', '659')]),
    '22': ('PI', [('640', '649')]),
    '23': ('CE', [('600', '639')]),
    '24': ('RN', [('590', '599')]),
    '25': ('PB', [('580', '589')]),
    '26': ('PE', [('500', '569')]),
    '27': ('AL', [('570', '579')]),
    '28': ('SE', [('490', '499')]),
    '29': ('BA', [('400', '489')]),
    '31': ('MG', [('300', '399')]),
    '32': ('ES', [('290', '299')]),
    '33': ('RJ', [('200', '289')]),
    '35': ('SP', [('010', '199')]),
    '41': ('PR', [('800', '879')]),
    '42': ('SC', [('880', '899')]),
    '43': ('RS', [('900', '999')]),
    '50': ('MS', [('790', '799')]),
    '51': ('MT', [('780', '788')]),
    '52': ('GO', [('728', '729'), ('737', '767')]),
    '53': ('DF', [('700', '727'), ('730', '736')]),
}

# The 27 state capitals (7-digit IBGE codes).
CAPITAIS = {
    '1100205', '1200401', '1302603', '1400100', '1501402', '1600303', '1721000',
    '2111300', '2211001', '2304400', '2408102', '2507507', '2611606', '2704302',
    '2800308', '2927408', '3106200', '3205309', '3304557', '3550308', '4106902',
    '4205407', '4314902', '5002704', '5103403', '5208707', '5300108',
}

# Municipalities per state in the IBGE territorial division (5,570 in all).
MUNICIPIOS_POR_UF = {
    '11': 52, '12': 22, '13': 62, '14': 15, '15': 144, '16': 16, '17': 139,
    '21': 217, '22': 224, '23': 184, '24': 167, '25': 223, '26': 185, '27': 102,
    '28': 75, '29': 417, '31': 853, '32': 78, '33': 92, '35': 645, '41': 399,
    '42': 295, '43': 497, '50': 79, '51': 141, '52': 246, '53': 1,
}

# Official municipality codes whose last digit does not follow the check-digit
# rule (IBGE assigned them so); every other code must follow it.
EXCECOES_DV = {
    '2201919',  # Bom Princípio do Piauí
    '2201988',  # Brejo do Piauí
    '2202251',  # Canavieira
    '2611533',  # Quixaba
    '3117836',  # Cônego Marinho
    '3152131',  # Ponto Chique
    '4305871',  # Coronel Barros
    '5203939',  # Buriti de Goiás
    '5203962',  # Buritinópolis
}

# Municipalities that come with a neighbourhood list, and those listed per district.
COM_BAIRROS = {
    '1501402', '2304400', '2507507', '2611606', '2927408', '3106200',
    '3304557', '3550308', '4106902', '4314902', '5208707', '5300108',
}
BAIRROS_POR_DISTRITO = {'3550308', '5300108', '5208707'}
# Municipalities whose district list is not just the IBGE seat district "05".
DISTRITOS_PROPRIOS = {'3550308', '5300108'}

ERROS = []


def erro(arquivo, msg):
    ERROS.append('%s: %s' % (arquivo, msg))


def dv_ibge(cod6):
    """Check digit of an IBGE municipality code: weights 1,2,1,2,1,2, digits of products summed."""
    soma = 0
    for i, ch in enumerate(cod6):
        p = int(ch) * (1 if i % 2 == 0 else 2)
        soma += p // 10 + p % 10
    return str((10 - soma % 10) % 10)


def dv_cnae(classe):
    """Check digit of a 4-digit CNAE 2.0 class (e.g. 1011 -> 2, 1091 -> 1, 0600 -> 0)."""
    s = sum(int(d) * w for d, w in zip(classe, (5, 4, 3, 2))) - 1
    return str((11 - s % 11) % 10)


def nome_proprio(texto):
    """Name case as the program applies it to street types before looking them up."""
    if not texto.strip():
        return ''
    t = texto.replace("'", '\u00b4').lower()
    out = []
    anterior = None
    for i, ch in enumerate(t):
        if i == 0 or anterior in (' ', "'", '(', '-', '.', '\u00b4'):
            out.append(ch.upper())
        else:
            out.append(ch)
        anterior = ch
    return ''.join(out)


def normaliza_frase(texto):
    """Folding used when a justification is compared with the phrase lists."""
    t = unicodedata.normalize('NFD', texto)
    t = ''.join(c for c in t if not unicodedata.combining(c))
    t = ''.join(c if (c.isalnum() or c in '(),:') else ' ' for c in t)
    return t.upper().lower()


def le_csv(pasta, nome, cabecalho):
    caminho = os.path.join(pasta, 'reference', nome)
    if not os.path.exists(caminho):
        erro(nome, 'file missing')
        return []
    with open(caminho, 'rb') as f:
        bruto = f.read()
    if bruto.startswith(b'\xef\xbb\xbf'):
        erro(nome, 'starts with a byte-order mark')
    try:
        texto = bruto.decode('utf-8')
    except UnicodeDecodeError as e:
        erro(nome, 'not UTF-8: %s' % e)
        return []
    if '\r' in texto:
        erro(nome, 'carriage return found (lines must end in LF)')
    linhas = list(csv.reader(texto.splitlines()))
    if not linhas or linhas[0] != cabecalho:
        erro(nome, 'header %r, expected %r' % (linhas[0] if linhas else None, cabecalho))
        return []
    dados = []
    for n, linha in enumerate(linhas[1:], start=2):
        if len(linha) != len(cabecalho):
            erro(nome, 'line %d has %d fields' % (n, len(linha)))
            continue
        for campo in linha:
            if campo != campo.strip():
                erro(nome, 'line %d: blank at the edge of %r' % (n, campo))
        dados.append(dict(zip(cabecalho, linha)))
    return dados


def duplicados(nome, chaves):
    vistos = set()
    for k in chaves:
        if k in vistos:
            erro(nome, 'duplicate key %r' % (k,))
        vistos.add(k)


def checa_municipios(pasta):
    nome = 'MUNICIPIOS.csv'
    rows = le_csv(pasta, nome, ['UF', 'CODMUNIC', 'DSCMUNIC'])
    codigos = {}
    for r in rows:
        uf, cod, dsc = r['UF'], r['CODMUNIC'], r['DSCMUNIC']
        if uf not in ESTADOS:
            erro(nome, 'unknown state code %r' % uf)
        if not re.fullmatch(r'\d{5}', cod):
            erro(nome, 'CODMUNIC %r is not five digits' % cod)
            continue
        completo = uf + cod
        if dv_ibge(completo[:6]) != completo[6] and completo not in EXCECOES_DV:
            erro(nome, '%s %s: check digit should be %s' % (completo, dsc, dv_ibge(completo[:6])))
        if not dsc or len(dsc) > 45:
            erro(nome, '%s: name length %d' % (completo, len(dsc)))
        if dsc.isupper():
            erro(nome, '%s: name must be in normal case' % completo)
        codigos[completo] = dsc
    duplicados(nome, [r['UF'] + r['CODMUNIC'] for r in rows])
    duplicados(nome, [(r['UF'], r['DSCMUNIC'].upper()) for r in rows])
    for c in sorted(CAPITAIS | COM_BAIRROS):
        if c not in codigos:
            erro(nome, 'municipality %s missing' % c)
    por_uf = {}
    for c in codigos:
        por_uf[c[:2]] = por_uf.get(c[:2], 0) + 1
    for uf, esperado in sorted(MUNICIPIOS_POR_UF.items()):
        sigla = ESTADOS[uf][0]
        if uf not in por_uf:
            erro(nome, 'state %s (%s) has no municipality' % (uf, sigla))
        elif por_uf[uf] != esperado:
            erro(nome, 'state %s (%s) has %d municipalities, expected %d' % (uf, sigla, por_uf[uf], esperado))
    return codigos


def checa_distritos(pasta, municipios):
    nome = 'DISTRITOS.csv'
    rows = le_csv(pasta, nome, ['UF', 'CODMUNIC', 'CODDISTRITO', 'DSCDISTRITO'])
    distritos = {}
    for r in rows:
        mun = r['UF'] + r['CODMUNIC']
        if mun not in municipios:
            erro(nome, 'district %s of unknown municipality %s' % (r['DSCDISTRITO'], mun))
        if not re.fullmatch(r'\d{2}', r['CODDISTRITO']) or r['CODDISTRITO'] == '00':
            erro(nome, 'bad district code %r' % r['CODDISTRITO'])
        if not r['DSCDISTRITO'] or len(r['DSCDISTRITO']) > 45:
            erro(nome, 'district name length %d' % len(r['DSCDISTRITO']))
        distritos.setdefault(mun, {})[r['CODDISTRITO']] = r['DSCDISTRITO']
    duplicados(nome, [(r['UF'], r['CODMUNIC'], r['CODDISTRITO']) for r in rows])
    duplicados(nome, [(r['UF'], r['CODMUNIC'], r['DSCDISTRITO'].upper()) for r in rows])
    for mun, dsc in municipios.items():
        if mun in DISTRITOS_PROPRIOS:
            continue
        if distritos.get(mun, {}).get('05') != dsc:
            erro(nome, '%s %s: seat district 05 missing or not named like the municipality' % (mun, dsc))
    if len(distritos.get('3550308', {})) != 96:
        erro(nome, 'São Paulo should have its 96 districts, found %d' % len(distritos.get('3550308', {})))
    return distritos


def checa_bairros(pasta, municipios, distritos):
    nome = 'V_BAIRRO.csv'
    rows = le_csv(pasta, nome, ['CODUF', 'CODMUNIC', 'DIST', 'SETOR', 'BAIRRO'])
    por_mun = {}
    for r in rows:
        mun = r['CODUF'] + r['CODMUNIC']
        if mun not in municipios:
            erro(nome, '%s of unknown municipality %s' % (r['BAIRRO'], mun))
        if mun not in COM_BAIRROS:
            erro(nome, 'municipality %s has no neighbourhood list' % mun)
        if r['DIST'] not in distritos.get(mun, {}):
            erro(nome, '%s %s: district %s not in DISTRITOS' % (mun, r['BAIRRO'], r['DIST']))
        if mun not in BAIRROS_POR_DISTRITO and r['DIST'] != '05':
            erro(nome, '%s %s: district must be 05' % (mun, r['BAIRRO']))
        b = r['BAIRRO']
        if b != b.upper():
            erro(nome, '%s: neighbourhood %r not upper case' % (mun, b))
        if not b or len(b) > 60:
            erro(nome, '%s: neighbourhood length %d' % (mun, len(b)))
        por_mun.setdefault(mun, []).append(r)
    duplicados(nome, [(r['CODUF'], r['CODMUNIC'], r['BAIRRO']) for r in rows])
    for mun in sorted(COM_BAIRROS):
        lista = por_mun.get(mun, [])
        if not 10 <= len(lista) <= 30:
            erro(nome, '%s has %d neighbourhoods (10-30 expected)' % (mun, len(lista)))
        setores = [r['SETOR'] for r in lista]
        esperado = ['%04d' % i for i in range(1, len(lista) + 1)]
        if setores != esperado:
            erro(nome, '%s: SETOR must run 0001.. in file order' % mun)
        nomes = [r['BAIRRO'] for r in lista]
        if nomes != sorted(nomes, key=lambda s: normaliza_frase(s)):
            erro(nome, '%s: neighbourhoods not in alphabetical order' % mun)


def checa_lograd(pasta):
    rows = le_csv(pasta, 'LOGRAD.csv', ['DESC_LOG'])
    geral = [r['DESC_LOG'] for r in rows]
    for d in geral:
        if not d or len(d) > 30:
            erro('LOGRAD.csv', '%r longer than 30' % d)
        if nome_proprio(d) != d:
            erro('LOGRAD.csv', '%r is not in name case (%r)' % (d, nome_proprio(d)))
    duplicados('LOGRAD.csv', [d.upper() for d in geral])
    rows = le_csv(pasta, 'LOGRAD_DF.csv', ['DESC_LOGRAD'])
    df = [r['DESC_LOGRAD'] for r in rows]
    for d in df:
        if not d or len(d) > 60:
            erro('LOGRAD_DF.csv', '%r longer than 60' % d)
        # Acronyms of the Federal District (SQS, SHIS, ...) are kept in capitals.
        if nome_proprio(d) != d and not re.fullmatch(r'[A-Z]{2,6}', d):
            erro('LOGRAD_DF.csv', '%r is neither name case nor an acronym' % d)
    duplicados('LOGRAD_DF.csv', [d.upper() for d in df])
    for d in geral:
        if d not in df:
            erro('LOGRAD_DF.csv', 'general type %r missing' % d)


def checa_cnae_arquivo(pasta, nome):
    rows = le_csv(pasta, nome, ['CNAE', 'DVCNAE', 'DSCCNAE'])
    classes = {}
    for r in rows:
        c, dv, dsc = r['CNAE'], r['DVCNAE'], r['DSCCNAE']
        if not re.fullmatch(r'\d{4}', c):
            erro(nome, 'class %r is not four digits' % c)
            continue
        if dv != dv_cnae(c):
            erro(nome, '%s: check digit %s, computed %s' % (c, dv, dv_cnae(c)))
        if not dsc or len(dsc) > 100:
            erro(nome, '%s: description length %d' % (c, len(dsc)))
        classes[c] = (dv, dsc)
    duplicados(nome, [r['CNAE'] for r in rows])
    if [r['CNAE'] for r in rows] != sorted(r['CNAE'] for r in rows):
        erro(nome, 'classes not in code order')
    return classes


def checa_cnae(pasta):
    cnae = checa_cnae_arquivo(pasta, 'CNAE.csv')
    secao_c = [c for c in cnae if '10' <= c[:2] <= '33']
    if len(secao_c) != 258:
        erro('CNAE.csv', 'section C should have its 258 classes, found %d' % len(secao_c))
    cad = checa_cnae_arquivo(pasta, 'CADCNAE.csv')
    for c, v in cad.items():
        if cnae.get(c) != v:
            erro('CADCNAE.csv', '%s differs from CNAE.csv' % c)
    return cnae


def checa_cep(pasta, municipios):
    nome = 'V_CEP.csv'
    rows = le_csv(pasta, nome, ['CEPINI', 'CEPFIN', 'MUNIC'])
    faixas = []
    for r in rows:
        ini, fim, mun = r['CEPINI'], r['CEPFIN'], r['MUNIC']
        if not (re.fullmatch(r'\d{8}', ini) and re.fullmatch(r'\d{8}', fim)):
            erro(nome, 'bad CEP range %s-%s' % (ini, fim))
            continue
        if ini > fim:
            erro(nome, 'range %s-%s is reversed' % (ini, fim))
        if mun not in municipios:
            erro(nome, 'range %s-%s of unknown municipality %s' % (ini, fim, mun))
        uf = mun[:2]
        dentro = any(a + '00000' <= ini and fim <= b + '99999' for a, b in ESTADOS.get(uf, ('', []))[1])
        if not dentro:
            erro(nome, 'range %s-%s of %s lies outside the ranges of state %s' % (ini, fim, mun, uf))
        faixas.append((ini, fim, mun))
    faixas.sort()
    for (a1, f1, m1), (a2, f2, m2) in zip(faixas, faixas[1:]):
        if a2 <= f1:
            erro(nome, 'ranges of %s and %s overlap' % (m1, m2))
    cobertos = {m for _, _, m in faixas}
    for c in sorted(CAPITAIS - cobertos):
        erro(nome, 'capital %s has no range' % c)


def checa_unidades(pasta):
    nome = 'UNMEDIDAS.csv'
    rows = le_csv(pasta, nome, ['UNIDMED', 'UNIDMEDALT'])
    pares = {(r['UNIDMED'], r['UNIDMEDALT']) for r in rows}
    duplicados(nome, [(r['UNIDMED'], r['UNIDMEDALT']) for r in rows])
    for u, a in pares:
        # Units are stored in 8-character fields of the product lines.
        if not u or not a or len(u) > 8 or len(a) > 8:
            erro(nome, 'unit length in %r/%r' % (u, a))
        if (u, u) not in pares:
            erro(nome, 'unit %r is not admitted for itself' % u)
    return {u for u, _ in pares}


def checa_frases(pasta):
    for arquivo in ('srcjcomum.dat', 'srcjust.dat'):
        caminho = os.path.join(pasta, 'frases', arquivo)
        if not os.path.exists(caminho):
            erro(arquivo, 'file missing')
            continue
        with open(caminho, 'rb') as f:
            bruto = f.read()
        try:
            texto = bruto.decode('cp1252')
        except UnicodeDecodeError as e:
            erro(arquivo, 'not Windows-1252: %s' % e)
            continue
        if not bruto.endswith(b'\r\n'):
            erro(arquivo, 'last line must end in CR LF')
        linhas = texto.split('\r\n')[:-1]
        if any('\n' in l or '\r' in l for l in linhas):
            erro(arquivo, 'line ends other than CR LF')
        if not 20 <= len(linhas) <= 40:
            erro(arquivo, '%d phrases (20-40 expected)' % len(linhas))
        for l in linhas:
            if l != l.strip() or not l:
                erro(arquivo, 'phrase %r has blanks at its edges or is empty' % l)
        duplicados(arquivo, [normaliza_frase(l) for l in linhas])


# The two rows of the product list that the help text of the NCM rule prints.
PRODUTOS_DA_AJUDA = {
    '1093.2100': ('Gomas de mascar', 't', '1704.10 + 2106.90.50'),
    '1093.2020': ('Balas, pastilhas, chocolate branco e outros confeitos, sem cacau, inclusive sem açúcar',
                  't', '1704.90 + 2106.90.60'),
}
# Code prefixes the product rules and screens treat apart; the sample must hold each.
PREFIXOS_EXIGIDOS = ['1011', '1013', '2121', '2122', '2421', '2422', '2423']


def ncm_partes(ncm):
    """Digits of each NCM of a product's list ("1704.10 + 2106.90.50" -> ['170410', '21069050'])."""
    return [p.replace('.', '') for p in ncm.split(' + ')] if ncm else []


def checa_produtos(pasta, cnae, unidades):
    """The product list (CADPROD) against the classes and units, and the tables that point into it."""
    nome = 'CADPROD.csv'
    rows = le_csv(pasta, nome, ['CODPROD', 'DESCRICAO', 'UNDMED', 'NCM', 'CNAE', 'PRODPIM'])
    produtos = {}
    for r in rows:
        cod = r['CODPROD']
        if not re.fullmatch(r'\d{4}\.\d{4}', cod):
            erro(nome, 'code %r is not dddd.dddd' % cod)
            continue
        if cod[:4] not in cnae or r['CNAE'] != cod[:4]:
            erro(nome, '%s: CNAE %r is not its class (first four digits, in CNAE.csv)' % (cod, r['CNAE']))
        if r['UNDMED'] not in unidades:
            erro(nome, '%s: unit %r not in UNMEDIDAS.csv' % (cod, r['UNDMED']))
        if not r['DESCRICAO'] or len(r['DESCRICAO']) > 500:
            erro(nome, '%s: description length %d' % (cod, len(r['DESCRICAO'])))
        if len(r['PRODPIM']) > 1:
            erro(nome, '%s: PRODPIM %r longer than one character' % (cod, r['PRODPIM']))
        servico = cod[5] == '9'
        if servico and r['NCM']:
            erro(nome, '%s: a service code has no NCM' % cod)
        if not servico and not re.fullmatch(r'\d{4}(\.\d{2}){0,2}( \+ \d{4}(\.\d{2}){0,2})*', r['NCM']):
            erro(nome, '%s: NCM %r is not a list of dddd.dd.dd joined by " + "' % (cod, r['NCM']))
        produtos[cod] = r
    duplicados(nome, [r['CODPROD'] for r in rows])
    for cod, (dsc, und, ncm) in sorted(PRODUTOS_DA_AJUDA.items()):
        r = produtos.get(cod)
        if not r or (r['DESCRICAO'], r['UNDMED'], r['NCM']) != (dsc, und, ncm):
            erro(nome, '%s must read as the help text prints it: %r %r %r' % (cod, dsc, und, ncm))
    for prefixo in PREFIXOS_EXIGIDOS:
        if not any(c.startswith(prefixo) for c in produtos):
            erro(nome, 'no product of prefix %s' % prefixo)
    if not any(c[5] == '9' for c in produtos):
        erro(nome, 'no service code (sixth character 9)')
    if not any(r['UNDMED'] == 'nenhuma' and c[5] != '9' for c, r in produtos.items()):
        erro(nome, 'no product of unit "nenhuma"')

    nome = 'PRODNCM.csv'
    rows = le_csv(pasta, nome, ['COD_NCM_LIMPO', 'COD_QUORAL'])
    for r in rows:
        ncm, cod = r['COD_NCM_LIMPO'], r['COD_QUORAL']
        if not re.fullmatch(r'\d{8}', ncm):
            erro(nome, 'NCM %r is not eight digits' % ncm)
        if cod not in produtos:
            erro(nome, '%s -> unknown product %s' % (ncm, cod))
        elif not any(ncm.startswith(p) for p in ncm_partes(produtos[cod]['NCM'])):
            erro(nome, '%s is not one of the NCM codes of %s (%s)' % (ncm, cod, produtos[cod]['NCM']))
    duplicados(nome, [(r['COD_NCM_LIMPO'], r['COD_QUORAL']) for r in rows])

    nome = 'INFPRECOMEDIO.csv'
    rows = le_csv(pasta, nome, ['CODPROD', 'VALPRECOMEDIO'])
    for r in rows:
        if r['CODPROD'] not in produtos:
            erro(nome, 'price of unknown product %s' % r['CODPROD'])
        try:
            if float(r['VALPRECOMEDIO']) <= 0:
                erro(nome, '%s: price must be positive' % r['CODPROD'])
        except ValueError:
            erro(nome, '%s: price %r is not a number' % (r['CODPROD'], r['VALPRECOMEDIO']))
    duplicados(nome, [r['CODPROD'] for r in rows])

    nome = 'DEPARA.csv'
    rows = le_csv(pasta, nome, ['CODPROD_DE', 'CODPROD_PARA', 'DESC_PARA', 'UNDMED_PARA', 'NCM_PARA'])
    for r in rows:
        de, para = r['CODPROD_DE'], r['CODPROD_PARA']
        if not re.fullmatch(r'\d{4}\.\d{4}', de):
            erro(nome, 'old code %r is not dddd.dddd' % de)
        if de in produtos:
            erro(nome, 'old code %s is still in CADPROD.csv' % de)
        p = produtos.get(para)
        if not p:
            erro(nome, '%s -> unknown product %s' % (de, para))
        elif (r['DESC_PARA'], r['UNDMED_PARA'], r['NCM_PARA']) != (p['DESCRICAO'], p['UNDMED'], p['NCM']):
            erro(nome, '%s -> %s: description, unit or NCM differ from CADPROD.csv' % (de, para))
    duplicados(nome, [r['CODPROD_DE'] for r in rows])

    nome = 'EMPPRD.csv'
    rows = le_csv(pasta, nome, ['EMPRESA'])
    for r in rows:
        if not re.fullmatch(r'\d{8}', r['EMPRESA']):
            erro(nome, 'company root %r is not eight digits' % r['EMPRESA'])
    duplicados(nome, [r['EMPRESA'] for r in rows])


# Content checks the CSV import knows (IND_VALIDACAO), besides empty.
VALIDACOES = {
    'IGNORAR', 'CNAE', 'DVCNAE', 'MUNICIPIO', 'DISTRITO', 'CEP', 'DDD', 'DDDGERAL', 'LOGRADOURO',
    'SIGLAUF', 'SIMPLES', 'SITCAD', 'SITCADVEX', 'MUDESTR', 'ESTRUTVEXS', 'OUTFORMLIG', 'DATMES',
    'DATANO', 'FAIXA_1-3', 'FAIXA_1-2', 'FAIXA_0-1', 'VALESTOQ', 'CLASCOM', 'SITCADUL', 'OUTRASSIT',
    'DSCTIPOUL', 'CONSORCIO', 'SITCADPRD', 'ULUNICA', 'SUFIXO', 'SUFIXOPRD', 'DVCNPJ',
}


def checa_layouts(pasta):
    """The import layouts: positions 1..n without gaps, position 1 the record kind, known types and checks."""
    cabecalho = ['POSICAO', 'CAMPO', 'TIPO', 'TAMANHO', 'IND_SONUMEROS', 'IND_VALIDACAO']
    for nome in ('T_DEF_INF.csv', 'T_DEF_INF_UL.csv'):
        rows = le_csv(pasta, nome, cabecalho)
        if not rows:
            continue
        posicoes = [r['POSICAO'] for r in rows]
        if posicoes != [str(i) for i in range(1, len(rows) + 1)]:
            erro(nome, 'positions must run 1..%d in order' % len(rows))
        if rows[0]['CAMPO'] != 'TIPOREG':
            erro(nome, 'position 1 must be the record kind TIPOREG')
        duplicados(nome, [r['CAMPO'] for r in rows])
        for r in rows:
            campo = r['CAMPO']
            if r['TIPO'] not in ('S', 'F'):
                erro(nome, '%s: type %r is neither S nor F' % (campo, r['TIPO']))
            if r['TIPO'] == 'S' and not re.fullmatch(r'[1-9]\d*', r['TAMANHO']):
                erro(nome, '%s: a text field needs its size' % campo)
            if r['TIPO'] == 'F' and (r['TAMANHO'] or r['IND_VALIDACAO']):
                erro(nome, '%s: a number has neither size nor content check' % campo)
            if r['IND_SONUMEROS'] not in ('0', '1'):
                erro(nome, '%s: IND_SONUMEROS %r is neither 0 nor 1' % (campo, r['IND_SONUMEROS']))
            if r['IND_VALIDACAO'] and r['IND_VALIDACAO'] not in VALIDACOES:
                erro(nome, '%s: unknown check %r' % (campo, r['IND_VALIDACAO']))
    return None


def verifica(pasta):
    """Runs every check on the data folder and returns the list of problems found."""
    del ERROS[:]
    municipios = checa_municipios(pasta)
    distritos = checa_distritos(pasta, municipios)
    checa_bairros(pasta, municipios, distritos)
    checa_lograd(pasta)
    cnae = checa_cnae(pasta)
    checa_cep(pasta, municipios)
    unidades = checa_unidades(pasta)
    checa_produtos(pasta, cnae, unidades)
    checa_frases(pasta)
    checa_layouts(pasta)
    return list(ERROS)


def main(argv):
    pasta = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    problemas = verifica(pasta)
    for e in problemas:
        print(e)
    print('%d problem(s) found' % len(problemas))
    return 1 if problemas else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
