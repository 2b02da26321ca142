<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Se ha sobrepasado el final del archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o el archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta de acceso</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se ha seleccionado Cancelar.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o el objeto</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Para elegir imágenes, ejecute lumorasetup (Lumora Screen Saver Settings en el menú), añádalas con «Añadir imagen» y pulse «Guardar», que crea este archivo.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora aún no tiene imágenes que mostrar.

Buscó su configuración en %1 y ese archivo no existe.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora aún no tiene imágenes que mostrar.

Su configuración en %1 no incluye imágenes.

Para elegir algunas, ejecute lumorasetup (Lumora Screen Saver Settings en el menú) o lumora /C, añádalas con «Añadir imagen» y pulse «Guardar».</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora no puede leer su configuración en %1:
%2

Para volver a elegir imágenes, ejecute lumorasetup (Lumora Screen Saver Settings en el menú), añádalas con «Añadir imagen» y pulse «Guardar».</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Buscando imágenes en %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Añadiendo imágenes: %1 de %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
La imagen no se añadió.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Este archivo no es una imagen que se pueda mostrar y no se añadió:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Estos %1 archivos no son imágenes que se puedan mostrar y no se añadieron:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(y %1 más)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
Se leen imágenes de archivos %1.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>La adición se detuvo tras 1 imagen.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>La adición se detuvo tras %1 imágenes.</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** no encontrado</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** no se puede mostrar</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>No hay imágenes que mostrar.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Añada algunas con lumorasetup o lumora /C.</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Orden aleatorio de las imágenes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Desplazamiento y zoom</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Duración de la transición</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Duración de la transición en milisegundos</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Mostrar la fecha en que se tomó la foto</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Imágenes en todas las pantallas</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Fondo negro</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantener las proporciones</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Cada presentación empieza</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Donde se detuvo, con un gestor de protectores</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Donde se detuvo la última presentación</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>En la primera imagen</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Los gestores como XScreenSaver reinician la presentación cada pocos minutos: seguir donde se detuvo muestra toda la lista con el tiempo</translation>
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
        <translation>Ayuda de Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>El texto de ayuda no está instalado: no se encontró lumorahlp.txt en share/lumora junto a los programas.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>No se puede leer el texto de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Acerca del protector de pantalla Zorvik</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Más protectores de pantalla, paquetes de imágenes y el registro de su copia le esperan en nuestro sitio web: haga clic abajo.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Más protectores</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Abre en su navegador la página de nuestros otros protectores de pantalla</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Paquetes de imágenes</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Abre la página de colecciones de imágenes para este protector</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Registrar su copia</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Abre la página donde se registra el protector de pantalla Zorvik</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Salir</translation>
    </message>
</context>
</TS>
