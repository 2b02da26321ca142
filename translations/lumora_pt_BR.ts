<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Entrada além do fim do arquivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Cancelar foi selecionado.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Para escolher imagens, execute lumorasetup (Lumora Screen Saver Settings no menu), adicione-as com “Adicionar imagem” e pressione “Salvar”, o que cria este arquivo.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>O Lumora ainda não tem imagens para exibir.

Ele procurou suas configurações em %1, e esse arquivo não existe.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>O Lumora ainda não tem imagens para exibir.

Suas configurações em %1 não listam imagens.

Para escolher algumas, execute lumorasetup (Lumora Screen Saver Settings no menu) ou lumora /C, adicione-as com “Adicionar imagem” e pressione “Salvar”.</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>O Lumora não consegue ler suas configurações em %1:
%2

Para escolher imagens novamente, execute lumorasetup (Lumora Screen Saver Settings no menu), adicione-as com “Adicionar imagem” e pressione “Salvar”.</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Procurando imagens em %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Adicionando imagens: %1 de %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
A imagem não foi adicionada.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Este arquivo não é uma imagem que possa ser exibida e não foi adicionado:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Estes %1 arquivos não são imagens que possam ser exibidas e não foram adicionados:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(e mais %1)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
As imagens são lidas de arquivos %1.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>A adição parou após 1 imagem.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>A adição parou após %1 imagens.</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** não encontrado</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** não pode ser exibido</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Não há imagens para exibir.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Adicione algumas com lumorasetup ou lumora /C.</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Embaralhar as imagens</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Transição suave</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panorâmica e zoom</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Duração da transição</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Duração da transição em milissegundos</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Mostrar a data em que a foto foi tirada</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Imagens em todas as telas</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Fundo preto</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Manter as proporções</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Cada apresentação começa</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Onde parou, com um gerenciador de protetores</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Onde a última apresentação parou</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>Na primeira imagem</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Gerenciadores como o XScreenSaver reiniciam a apresentação a cada poucos minutos: continuar de onde parou mostra a lista inteira com o tempo</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Ajuda do Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>O texto de ajuda não está instalado: lumorahlp.txt não foi encontrado em share/lumora ao lado dos programas.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Não é possível ler o texto de ajuda %1.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Sobre o protetor de tela Zorvik</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Mais protetores de tela, pacotes de imagens e o registro da sua cópia esperam por você em nosso site: clique abaixo.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Mais protetores de tela</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Abre no navegador a página dos nossos outros protetores de tela</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Pacotes de imagens</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Abre a página de coleções de imagens para exibir com este protetor</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Registrar sua cópia</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Abre a página onde você registra o protetor de tela Zorvik</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Sair</translation>
    </message>
</context>
</TS>
