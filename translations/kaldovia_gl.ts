<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es">
<context>
    <name>AlumnoEnClase</name>
    <message>
        <source>Escribe tu nombre y tu grupo: tus comprobaciones se guardarán con ellos en la carpeta de la clase, para que las vea tu profesor.</source>
        <translation>Escribe o teu nome e o teu grupo: as túas comprobacións gardaranse con eles no cartafol da clase, para que as vexa o teu profesor.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Grupo (por ejemplo, 2.º B):</source>
        <translation>Grupo (por exemplo, 2.º B):</translation>
    </message>
    <message>
        <source>EL NOMBRE Y EL GRUPO DEBEN TENER DE 1 A %1 LETRAS, SIN PUNTO AL FINAL NI LOS SIGNOS \ / : * ? &quot; &lt; &gt; |; EL GRUPO, SIN PARÉNTESIS</source>
        <translation>O NOME E O GRUPO DEBEN TER DE 1 A %1 LETRAS, SEN PUNTO AO FINAL NIN OS SIGNOS \ / : * ? &quot; &lt; &gt; |; O GRUPO, SEN PARÉNTESES</translation>
    </message>
    <message>
        <source>TU NOMBRE SE USARÁ EN ESTA SESIÓN, PERO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES</source>
        <translation>O TEU NOME USARASE NESTA SESIÓN, PERO NON SE PODERÁ LEMBRAR: NON SE PODEN GARDAR OS AXUSTES</translation>
    </message>
    <message>
        <source>ESTA COMPROBACIÓN NO SE HA GUARDADO EN TUS RESULTADOS: NO SE PUEDE ESCRIBIR %1. LAS ANTERIORES SIGUEN GUARDADAS</source>
        <translation>ESTA COMPROBACIÓN NON SE GARDOU NOS TEUS RESULTADOS: NON SE PODE ESCRIBIR %1. AS ANTERIORES SEGUEN GARDADAS</translation>
    </message>
    <message>
        <source>TUS RESULTADOS NO SE PUEDEN LEER EN %1; ESTOS SON LOS DE ESTA SESIÓN</source>
        <translation>OS TEUS RESULTADOS NON SE PODEN LER EN %1; ESTES SON OS DESTA SESIÓN</translation>
    </message>
    <message>
        <source>Pieza al azar (nivel %1, n.º %2)</source>
        <translation>Peza ao chou (nivel %1, n.º %2)</translation>
    </message>
    <message>
        <source>PARA ENTREGAR UN EJERCICIO HAY QUE DECIR QUIÉN ERES</source>
        <translation>PARA ENTREGAR UN EXERCICIO HAI QUE DICIR QUEN ES</translation>
    </message>
    <message>
        <source>YA ENTREGASTE «%1». ¿DESEAS SUSTITUIR AQUELLA ENTREGA POR ESTE DIBUJO?</source>
        <translation>XA ENTREGASTE «%1». DESEXAS SUBSTITUÍR AQUELA ENTREGA POR ESTE DEBUXO?</translation>
    </message>
    <message>
        <source>«%1» NO SE HA ENTREGADO: NO SE PUEDE ESCRIBIR %2. LO QUE YA ESTABA ENTREGADO SIGUE COMO ESTABA</source>
        <translation>«%1» NON SE ENTREGOU: NON SE PODE ESCRIBIR %2. O QUE XA ESTABA ENTREGADO SEGUE COMO ESTABA</translation>
    </message>
    <message>
        <source>«%1» ENTREGADO</source>
        <translation>«%1» ENTREGADO</translation>
    </message>
</context>
<context>
    <name>ColumnaComandos</name>
    <message>
        <source>Cargar</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Guardar Fichero</source>
        <translation>Gardar Ficheiro</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Cargar vistas</source>
        <translation>Cargar vistas</translation>
    </message>
    <message>
        <source>Cargar alzado</source>
        <translation>Cargar alzado</translation>
    </message>
    <message>
        <source>Cargar planta</source>
        <translation>Cargar planta</translation>
    </message>
    <message>
        <source>Cargar perfil</source>
        <translation>Cargar perfil</translation>
    </message>
    <message>
        <source>Cargar perspectiva</source>
        <translation>Cargar perspectiva</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Nueva pieza</source>
        <translation>Nova peza</translation>
    </message>
    <message>
        <source>Compara el dibujo con la solución del ejercicio</source>
        <translation>Compara o debuxo coa solución do exercicio</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Borra todo o debuxo</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Entrega al profesor el dibujo del ejercicio de la lista tal como está</source>
        <translation>Entrégalle ao profesor o debuxo do exercicio da lista tal como está</translation>
    </message>
</context>
<context>
    <name>ColumnaFicheros</name>
    <message>
        <source>Ejercicio anterior</source>
        <translation>Exercicio anterior</translation>
    </message>
    <message>
        <source>Ejercicio siguiente</source>
        <translation>Exercicio seguinte</translation>
    </message>
    <message>
        <source>Lista de ejercicios</source>
        <translation>Lista de exercicios</translation>
    </message>
    <message>
        <source>Escriba o elija el nombre del ejercicio</source>
        <translation>Escriba ou escolla o nome do exercicio</translation>
    </message>
</context>
<context>
    <name>CursorRejilla</name>
    <message>
        <source>auxiliar oculta</source>
        <translation>auxiliar oculta</translation>
    </message>
    <message>
        <source>continua</source>
        <translation>continua</translation>
    </message>
    <message>
        <source>discontinua</source>
        <translation>descontinua</translation>
    </message>
    <message>
        <source>auxiliar de puntos</source>
        <translation>auxiliar de puntos</translation>
    </message>
    <message>
        <source>segmentos dibujados: %1</source>
        <translation>segmentos debuxados: %1</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alzado</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>%1 %2 de %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two parts of what a screen reader reads, as &quot;Alzado, Segmento 3 de 24&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>Pregunta</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>EditorCubos</name>
    <message>
        <source>Planta: clic sube, clic derecho baja</source>
        <translation>Planta: clic sobe, clic dereito baixa</translation>
    </message>
    <message>
        <source>altura %1</source>
        <translation>altura %1</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>frente</source>
        <extracomment>Below a grid of the piece&apos;s plan: the side the alzado shows.</extracomment>
        <translation>fronte</translation>
    </message>
    <message>
        <source>Capa (1 abajo): clic pone o quita un cubo</source>
        <translation>Capa (1 abaixo): clic pon ou quita un cubo</translation>
    </message>
    <message>
        <source>Capa %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Capa</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>capa %1, con cubo</source>
        <translation>capa %1, con cubo</translation>
    </message>
    <message>
        <source>capa %1, vacía</source>
        <translation>capa %1, baleira</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de una celda a otra</source>
        <translation>Frechas: levan o cursor dunha cela a outra</translation>
    </message>
    <message>
        <source>Espacio, Intro: en la planta, sube la columna; en la capa, pone o quita el cubo</source>
        <translation>Espazo, Intro: na planta, sobe a columna; na capa, pon ou quita o cubo</translation>
    </message>
    <message>
        <source>Supr: en la planta, baja la columna</source>
        <translation>Supr: na planta, baixa a columna</translation>
    </message>
</context>
<context>
    <name>Figuras</name>
    <message>
        <source>FIGURA %1</source>
        <translation>FIGURA %1</translation>
    </message>
</context>
<context>
    <name>GraficoClase</name>
    <message>
        <source>Correcto a la primera</source>
        <translation>Correcto á primeira</translation>
    </message>
    <message>
        <source>Correcto después</source>
        <translation>Correcto despois</translation>
    </message>
    <message>
        <source>Todavía no</source>
        <translation>Aínda non</translation>
    </message>
    <message>
        <source>Gráfico de la clase</source>
        <translation>Gráfico da clase</translation>
    </message>
    <message>
        <source>Por ejercicio, cuántos alumnos acertaron a la primera, después o todavía no</source>
        <translation>Por exercicio, cantos alumnos acertaron á primeira, despois ou aínda non</translation>
    </message>
    <message>
        <source>Todavía no hay comprobaciones</source>
        <translation>Aínda non hai comprobacións</translation>
    </message>
</context>
<context>
    <name>ImagenPieza3D</name>
    <message>
        <source>Pieza en 3D</source>
        <translation>Peza en 3D</translation>
    </message>
    <message>
        <source>delante</source>
        <translation>diante</translation>
    </message>
    <message>
        <source>detrás</source>
        <translation>detrás</translation>
    </message>
    <message>
        <source>la izquierda</source>
        <translation>a esquerda</translation>
    </message>
    <message>
        <source>la derecha</source>
        <translation>a dereita</translation>
    </message>
    <message>
        <source>arriba</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>abajo</source>
        <translation>abaixo</translation>
    </message>
    <message>
        <source>Vista desde %1</source>
        <extracomment>%1 and %2: the sides the piece is seen from, as &quot;delante&quot;, &quot;la izquierda&quot;, &quot;arriba&quot;</extracomment>
        <translation>Vista desde %1</translation>
    </message>
    <message>
        <source>Vista desde %1 y %2</source>
        <translation>Vista desde %1 e %2</translation>
    </message>
    <message>
        <source>, en la posición inicial</source>
        <translation>, na posición inicial</translation>
    </message>
    <message>
        <source>, tamaño %1 %</source>
        <translation>, tamaño %1 %</translation>
    </message>
    <message>
        <source>, con las aristas ocultas</source>
        <translation>, coas arestas ocultas</translation>
    </message>
</context>
<context>
    <name>Impresion</name>
    <message>
        <source>HolA;</source>
        <extracomment>The first line of the printer&apos;s test page.</extracomment>
        <translation>OlA;</translation>
    </message>
    <message>
        <source>Adios;</source>
        <extracomment>The last line of the printer&apos;s test page.</extracomment>
        <translation>Adeus;</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gardar PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>LaminaVistas</name>
    <message>
        <source>ALZADO</source>
        <translation>ALZADO</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>PLANTA</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>PERFIL</translation>
    </message>
</context>
<context>
    <name>MarcaAlzado</name>
    <message>
        <source>A</source>
        <extracomment>The initial of &quot;alzado&quot;, the front view, beside the arrow pointing at the front.</extracomment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>EL FICHERO NO EXISTE</source>
        <translation>O FICHEIRO NON EXISTE</translation>
    </message>
    <message>
        <source>NO HAY NINGUN FICHERO SELECCIONADO</source>
        <translation>NON HAI NINGÚN FICHEIRO SELECCIONADO</translation>
    </message>
    <message>
        <source>OPERACION CANCELADA</source>
        <translation>OPERACIÓN CANCELADA</translation>
    </message>
    <message>
        <source>EL FICHERO HA SIDO CREADO</source>
        <translation>CREOUSE O FICHEIRO</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?</source>
        <translation>O FICHEIRO XA EXISTE. DESEXA SOBRESCRIBIR O FICHEIRO?</translation>
    </message>
    <message>
        <source>¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?</source>
        <translation>ESTÁ SEGURO DE QUERER ELIMINAR O FICHEIRO?</translation>
    </message>
    <message>
        <source>Introduzca el nombre del fichero</source>
        <translation>Introduza o nome do ficheiro</translation>
    </message>
    <message>
        <source>EL FICHERO NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER</source>
        <translation>O FICHEIRO NON TEN UN FORMATO VÁLIDO OU NON SE PODE LER</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL FICHERO</source>
        <translation>NON SE PUIDO GARDAR O FICHEIRO</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO ELIMINAR EL FICHERO</source>
        <translation>NON SE PUIDO ELIMINAR O FICHEIRO</translation>
    </message>
    <message>
        <source>NO SE ENCUENTRA LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>NON SE ATOPA O CARTAFOL DE DATOS: </translation>
    </message>
    <message>
        <source>NOMBRE DE FICHERO NO VALIDO: NO PUEDE SER . NI .. NI CONTENER \ / : * ? &quot; &lt; &gt; | NI CARACTERES ESPECIALES</source>
        <translation>NOME DE FICHEIRO NON VÁLIDO: NON PODE SER . NIN .. NIN CONTER \ / : * ? &quot; &lt; &gt; | NIN CARACTERES ESPECIAIS</translation>
    </message>
    <message>
        <source>NO SE PUEDE LEER LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>NON SE PODE LER O CARTAFOL DE DATOS: </translation>
    </message>
</context>
<context>
    <name>MensajesDibujo</name>
    <message>
        <source>NO SE PUEDEN DIBUJAR MAS DE 50 LINEAS Y 50 CIRCULOS</source>
        <translation>NON SE PODEN DEBUXAR MÁIS DE 50 LIÑAS E 50 CÍRCULOS</translation>
    </message>
    <message>
        <source>LA ESCALA NO ES UN NUMERO VALIDO</source>
        <translation>A ESCALA NON É UN NÚMERO VÁLIDO</translation>
    </message>
</context>
<context>
    <name>Modos</name>
    <message>
        <source>Dibujar</source>
        <translation>Debuxar</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>MotorPerspectivas</name>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>DETENER</source>
        <translation>DETER</translation>
    </message>
</context>
<context>
    <name>Nombres</name>
    <message>
        <source>VISTAS</source>
        <translation>VISTAS</translation>
    </message>
    <message>
        <source>VISTAS (IMPRIMIR)</source>
        <translation>VISTAS (IMPRIMIR)</translation>
    </message>
    <message>
        <source>NUEVA PIEZA</source>
        <translation>NOVA PEZA</translation>
    </message>
    <message>
        <source>VISTAS 2</source>
        <translation>VISTAS 2</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>DEBUXAR</translation>
    </message>
    <message>
        <source>PERSPECTIVAS</source>
        <translation>PERSPECTIVAS</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>ESCALAS</translation>
    </message>
    <message>
        <source>PIEZA EN 3D</source>
        <translation>PEZA EN 3D</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>RESULTADOS DA CLASE</translation>
    </message>
    <message>
        <source>CONSTRUIR LA PIEZA</source>
        <translation>CONSTRUÍR A PEZA</translation>
    </message>
    <message>
        <source>HOJA DE EJERCICIOS</source>
        <translation>FOLLA DE EXERCICIOS</translation>
    </message>
</context>
<context>
    <name>PanelPractica</name>
    <message>
        <source>Nivel %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Nivel de la pieza al azar</source>
        <translation>Nivel da peza ao chou</translation>
    </message>
    <message>
        <source>Pieza al azar</source>
        <translation>Peza ao chou</translation>
    </message>
    <message>
        <source>Ver en 3D</source>
        <translation>Ver en 3D</translation>
    </message>
    <message>
        <source>Muestra la pieza del ejercicio en tres dimensiones</source>
        <translation>Amosa a peza do exercicio en tres dimensións</translation>
    </message>
    <message>
        <source>Mis resultados</source>
        <translation>Os meus resultados</translation>
    </message>
    <message>
        <source>Dice qué ejercicios se han comprobado en esta sesión</source>
        <translation>Di que exercicios se comprobaron nesta sesión</translation>
    </message>
    <message>
        <source>Todavía no se ha comprobado ningún ejercicio.</source>
        <translation>Aínda non se comprobou ningún exercicio.</translation>
    </message>
    <message>
        <source>Opciones del alumno</source>
        <translation>Opcións do alumno</translation>
    </message>
    <message>
        <source>Fija qué puede cargar el alumno en el ejercicio de la lista, si se le ofrece «Mostrar errores» y cuándo puede ver la pieza en 3D</source>
        <translation>Fixa que pode cargar o alumno no exercicio da lista, se se lle ofrece «Amosar erros» e cando pode ver a peza en 3D</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; correcto en la %2.ª</source>
        <translation>
            <numerusform>%1: %n comprobación; correcto na %2.ª</numerusform>
            <numerusform>%1: %n comprobacións; correcto na %2.ª</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%1: %n comprobación; aínda non é correcto</numerusform>
            <numerusform>%1: %n comprobacións; aínda non é correcto</numerusform>
        </translation>
    </message>
    <message>
        <source>1: de 2 a 4 cubos, todos apoyados; 2: de 5 a 10, con un voladizo o una arista oculta; 3: más de 8, con aristas ocultas en dos vistas</source>
        <translation>1: de 2 a 4 cubos, todos apoiados; 2: de 5 a 10, cun voadizo ou unha aresta oculta; 3: máis de 8, con arestas ocultas en dúas vistas</translation>
    </message>
    <message>
        <source>Dice con qué nombre y grupo se guardan tus comprobaciones, y lo cambia</source>
        <translation>Di con que nome e grupo se gardan as túas comprobacións, e cámbiao</translation>
    </message>
    <message>
        <source>¿Quién eres?</source>
        <translation>Quen es?</translation>
    </message>
    <message>
        <source>Alumno: sin nombre</source>
        <translation>Alumno: sen nome</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Alumno: %1</translation>
    </message>
    <message>
        <source>Construir la pieza</source>
        <translation>Construír a peza</translation>
    </message>
    <message>
        <source>Construye con cubos una pieza que tenga las vistas del ejercicio</source>
        <translation>Constrúe con cubos unha peza que teña as vistas do exercicio</translation>
    </message>
    <message>
        <source>Crea un ejercicio nuevo con una pieza al azar del nivel elegido, o con la del número escrito al lado</source>
        <translation>Crea un exercicio novo cunha peza ao chou do nivel escollido, ou coa do número escrito ao lado</translation>
    </message>
    <message>
        <source>n.º</source>
        <extracomment>The short label inside the field of a random piece&apos;s number.</extracomment>
        <translation>n.º</translation>
    </message>
    <message>
        <source>Vacío, una pieza nueva; con el número de una pieza, esa misma pieza en cualquier equipo</source>
        <translation>Baleiro, unha peza nova; co número dunha peza, esa mesma peza en calquera equipo</translation>
    </message>
    <message>
        <source>Número de la pieza al azar</source>
        <translation>Número da peza ao chou</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Gardar como</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ficheiros de tipo:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gardar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adiante</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartafol superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear un cartafol novo</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recentes</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 xa existe.
Quere substituílo?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificación</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Si</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gardar</translation>
    </message>
</context>
<context>
    <name>RejillaCubos</name>
    <message>
        <source>Fila %1, columna %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>RotuloVeredicto</name>
    <message>
        <source>EJERCICIO CORRECTO</source>
        <translation>EXERCICIO CORRECTO</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>EXERCICIO INCORRECTO</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO 2</source>
        <translation>EXERCICIO INCORRECTO 2</translation>
    </message>
</context>
<context>
    <name>SuperficiePuntos</name>
    <message>
        <source>empieza aquí el trazo</source>
        <translation>comeza aquí o trazo</translation>
    </message>
    <message>
        <source>trazos: %1</source>
        <translation>trazos: %1</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Punto</translation>
    </message>
</context>
<context>
    <name>TablaClase</name>
    <message>
        <source>Total (% de alumnos con el ejercicio correcto)</source>
        <translation>Total (% de alumnos co exercicio correcto)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1.ª de %2</source>
        <extracomment>The check that was first right, of the checks made: &quot;2.ª de 3&quot;.</extracomment>
        <translation>%1.ª de %2</translation>
    </message>
    <message>
        <source>no (%1)</source>
        <extracomment>Not yet right, after so many checks.</extracomment>
        <translation>non (%1)</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Handed in.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>%1 · E</source>
        <translation>%1 · E</translation>
    </message>
    <message>
        <source>Sin comprobar</source>
        <translation>Sen comprobar</translation>
    </message>
    <message numerus="yes">
        <source>Correcto en la %1.ª de %n comprobaciones</source>
        <translation>
            <numerusform>Correcto na %1.ª de %n comprobación</numerusform>
            <numerusform>Correcto na %1.ª de %n comprobacións</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%n comprobación; aínda non é correcto</numerusform>
            <numerusform>%n comprobacións; aínda non é correcto</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; entregado: doble clic para verlo</source>
        <translation>%1; entregado: dobre clic para velo</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ejercicios correctos de cada alumno</source>
        <translation>Exercicios correctos de cada alumno</translation>
    </message>
</context>
<context>
    <name>TableroVistas2</name>
    <message>
        <source>Dibujar</source>
        <translation>Debuxar</translation>
    </message>
    <message>
        <source>Anular Dibujar</source>
        <translation>Deixar de
debuxar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Anular Borrar</source>
        <translation>Deixar de
borrar</translation>
    </message>
</context>
<context>
    <name>Teclado</name>
    <message>
        <source>Tab, Mayús+Tab: el control siguiente o el anterior</source>
        <translation>Tab, Maiús+Tab: o control seguinte ou o anterior</translation>
    </message>
    <message>
        <source>Espacio: pulsa el botón o marca la casilla que tiene el foco</source>
        <translation>Espazo: preme o botón ou marca a caixa que ten o foco</translation>
    </message>
    <message>
        <source>Intro: pulsa el botón que tiene el foco</source>
        <translation>Intro: preme o botón que ten o foco</translation>
    </message>
    <message>
        <source>Escape: cierra la ventana</source>
        <translation>Escape: pecha a xanela</translation>
    </message>
    <message>
        <source>F1: esta ayuda</source>
        <translation>F1: esta axuda</translation>
    </message>
</context>
<context>
    <name>VentanaDibujo</name>
    <message>
        <source>Dibujar</source>
        <translation>Debuxar</translation>
    </message>
    <message>
        <source>Anular dibujar</source>
        <translation>Deixar de debuxar</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Anular Dibujar Circulo</source>
        <translation>Deixar de debuxar círculos</translation>
    </message>
    <message>
        <source>Borrar elemento</source>
        <translation>Borrar elemento</translation>
    </message>
    <message>
        <source>Borrar selección</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Redibujar</source>
        <translation>Redebuxar</translation>
    </message>
    <message>
        <source>Mostrar cuadricula</source>
        <translation>Amosar cuadrícula</translation>
    </message>
    <message>
        <source>Cargar fichero</source>
        <translation>Cargar ficheiro</translation>
    </message>
    <message>
        <source>Guardar fichero</source>
        <translation>Gardar ficheiro</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Tablero de dibujo</source>
        <translation>Taboleiro de debuxo</translation>
    </message>
    <message>
        <source>Dibujar líneas</source>
        <translation>Debuxar liñas</translation>
    </message>
    <message>
        <source>Cada punto que se pulse en el tablero se une con una línea al anterior</source>
        <translation>Cada punto que se prema no taboleiro únese cunha liña ao anterior</translation>
    </message>
    <message>
        <source>Anular dibujar líneas</source>
        <translation>Deixar de debuxar liñas</translation>
    </message>
    <message>
        <source>Deja de dibujar líneas</source>
        <translation>Deixa de debuxar liñas</translation>
    </message>
    <message>
        <source>Dibujar círculos</source>
        <translation>Debuxar círculos</translation>
    </message>
    <message>
        <source>El primer punto que se pulse es el centro y el segundo da el radio</source>
        <translation>O primeiro punto que se prema é o centro e o segundo dá o raio</translation>
    </message>
    <message>
        <source>Deja de dibujar círculos</source>
        <translation>Deixa de debuxar círculos</translation>
    </message>
    <message>
        <source>Borra la línea entre los dos puntos que se pulsen o el círculo de ese centro y radio</source>
        <translation>Borra a liña entre os dous puntos que se preman ou o círculo dese centro e raio</translation>
    </message>
    <message>
        <source>Borra lo que queda dentro del rectángulo entre los dos puntos que se pulsen</source>
        <translation>Borra o que queda dentro do rectángulo entre os dous puntos que se preman</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Borra todo o debuxo</translation>
    </message>
    <message>
        <source>Dibuja de nuevo todo lo que guarda el tablero</source>
        <translation>Debuxa de novo todo o que garda o taboleiro</translation>
    </message>
    <message>
        <source>Dibuja los puntos de la cuadrícula</source>
        <translation>Debuxa os puntos da cuadrícula</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Coordenada X</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>Coordenada Y</source>
        <translation>Coordenada Y</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor del tablero a otro punto de la cuadrícula</source>
        <translation>Frechas: levan o cursor do taboleiro a outro punto da cuadrícula</translation>
    </message>
    <message>
        <source>Espacio, Intro: en el tablero, lo que hace un clic en el cursor</source>
        <translation>Espazo, Intro: no taboleiro, o que fai un clic no cursor</translation>
    </message>
</context>
<context>
    <name>VentanaVistas</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Ocultar liñas auxiliares</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Amosar erros</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultado da comprobación</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>Ficheiro cargado</translation>
    </message>
    <message>
        <source>Señala los segmentos erróneos después de comprobar</source>
        <translation>Sinala os segmentos erróneos despois de comprobar</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alzado</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>EL EJERCICIO NO TIENE FICHA DE SU PIEZA: SUS OPCIONES DEL ALUMNO NO SE PUEDEN FIJAR</source>
        <translation>O EXERCICIO NON TEN FICHA DA SÚA PEZA: AS SÚAS OPCIÓNS DO ALUMNO NON SE PODEN FIXAR</translation>
    </message>
    <message>
        <source>EL ALUMNO SOLO PUEDE CARGAR LA PERSPECTIVA HASTA QUE SE GUARDEN DE NUEVO SUS OPCIONES</source>
        <translation>O ALUMNO SÓ PODE CARGAR A PERSPECTIVA ATA QUE SE GARDEN DE NOVO AS SÚAS OPCIÓNS</translation>
    </message>
    <message>
        <source>LAS OPCIONES DEL ALUMNO DE ESTE EJERCICIO ESTÁN DAÑADAS: SOLO SE CARGA LA PERSPECTIVA. EL PROFESOR DEBE GUARDARLAS DE NUEVO</source>
        <translation>AS OPCIÓNS DO ALUMNO DESTE EXERCICIO ESTÁN DANADAS: SÓ SE CARGA A PERSPECTIVA. O PROFESOR DEBE GARDALAS DE NOVO</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER.</source>
        <translation>A FICHA DA PEZA DESTE EXERCICIO NON SE PODE LER.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: LE FALTAN LÍNEAS.</source>
        <translation>A FICHA DA PEZA DESTE EXERCICIO ESTÁ DANADA: FÁLTANLLE LIÑAS.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SOBRA SU LÍNEA %1.</source>
        <translation>A FICHA DA PEZA DESTE EXERCICIO ESTÁ DANADA: SÓBRALLE A LIÑA %1.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SU LÍNEA %1 NO ES UNA LÍNEA «%2» VÁLIDA.</source>
        <extracomment>%2 is the key the line must start with, as &quot;CARGAR&quot;.</extracomment>
        <translation>A FICHA DA PEZA DESTE EXERCICIO ESTÁ DANADA: A SÚA LIÑA %1 NON É UNHA LIÑA «%2» VÁLIDA.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER NI SUSTITUIR: NO ES UN FICHERO NORMAL. BÓRRELA: %1</source>
        <translation>A FICHA DA PEZA DESTE EXERCICIO NON SE PODE LER NIN SUBSTITUÍR: NON É UN FICHEIRO NORMAL. BÓRREA: %1</translation>
    </message>
    <message>
        <source>¿DESEA ESCRIBIR DE NUEVO SUS OPCIONES DEL ALUMNO?</source>
        <translation>DESEXA ESCRIBIR DE NOVO AS SÚAS OPCIÓNS DO ALUMNO?</translation>
    </message>
    <message>
        <source>OTRO PROGRAMA HA CAMBIADO ESTE EJERCICIO DESDE QUE SE ABRIERON SUS OPCIONES. ¿DESEA GUARDAR ESTAS OPCIONES PARA EL EJERCICIO TAL COMO ESTÁ AHORA?</source>
        <translation>OUTRO PROGRAMA CAMBIOU ESTE EXERCICIO DESDE QUE SE ABRIRON AS SÚAS OPCIÓNS. DESEXA GARDAR ESTAS OPCIÓNS PARA O EXERCICIO TAL COMO ESTÁ AGORA?</translation>
    </message>
    <message>
        <source>Con el teclado: Tab tras «Cargar» entra en las rejillas, las flechas mueven el cursor y Espacio hace un clic. F1: todas las teclas</source>
        <translation>Co teclado: Tab tras «Cargar» entra nas grellas, as frechas moven o cursor e Espazo fai un clic. F1: todas as teclas</translation>
    </message>
    <message>
        <source>Tras «Cargar», Tab entra en las rejillas; Tab y Mayús+Tab pasan de una vista a otra</source>
        <translation>Tras «Cargar», Tab entra nas grellas; Tab e Maiús+Tab pasan dunha vista a outra</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de la rejilla al lugar más cercano en esa dirección</source>
        <translation>Frechas: levan o cursor da grella ao lugar máis próximo nesa dirección</translation>
    </message>
    <message>
        <source>Espacio, Intro: en una rejilla, lo que hace un clic en el cursor</source>
        <translation>Espazo, Intro: nunha grella, o que fai un clic no cursor</translation>
    </message>
    <message>
        <source>ALZADO %1</source>
        <translation>ALZADO %1</translation>
    </message>
    <message>
        <source>PLANTA %1</source>
        <translation>PLANTA %1</translation>
    </message>
    <message>
        <source>PERFIL %1</source>
        <translation>PERFIL %1</translation>
    </message>
    <message>
        <source>PERSPECTIVA %1</source>
        <translation>PERSPECTIVA %1</translation>
    </message>
    <message>
        <source>FALTAN LÍNEAS POR DIBUJAR: %1</source>
        <translation>FALTAN LIÑAS POR DEBUXAR: %1</translation>
    </message>
    <message>
        <source>ELIGE EN LA LISTA EL EJERCICIO QUE ENTREGAS: SOLO SE ENTREGAN LOS EJERCICIOS DE LA LISTA</source>
        <translation>ESCOLLE NA LISTA O EXERCICIO QUE ENTREGAS: SÓ SE ENTREGAN OS EXERCICIOS DA LISTA</translation>
    </message>
    <message>
        <source>Entrega de %1: %2</source>
        <translation>Entrega de %1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No se conocen las vistas de este ejercicio</source>
        <translation>Non se coñecen as vistas deste exercicio</translation>
    </message>
    <message>
        <source>Carga antes un ejercicio</source>
        <translation>Carga antes un exercicio</translation>
    </message>
    <message>
        <source>%1 (construir la pieza)</source>
        <extracomment>The session&apos;s record of the reverse exercise: %1 is the exercise&apos;s name.</extracomment>
        <translation>%1 (construír a peza)</translation>
    </message>
</context>
<context>
    <name>basVistas</name>
    <message>
        <source>EL IDIOMA ELEGIDO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES EN %1</source>
        <translation>NON SE PODERÁ LEMBRAR O IDIOMA ESCOLLIDO: NON SE PODEN GARDAR OS AXUSTES EN %1</translation>
    </message>
    <message>
        <source>Uso: %1 [--datos CARPETA] [--idioma CÓDIGO] [--help] [--version]
  --datos CARPETA   la carpeta de las carpetas de ejercicios (si no, la
                    variable KALDOVIA_DATOS o la carpeta del programa)
  --idioma CÓDIGO   el idioma de esta sesión: %2
  --help            muestra esta ayuda
  --version         muestra la versión del programa
</source>
        <translation>Uso: %1 [--datos CARTAFOL] [--idioma CÓDIGO] [--help] [--version]
  --datos CARTAFOL  o cartafol dos cartafoles de exercicios (se non, a
                    variable KALDOVIA_DATOS ou o cartafol do programa)
  --idioma CÓDIGO   o idioma desta sesión: %2
  --help            mostra esta axuda
  --version         mostra a versión do programa
</translation>
    </message>
    <message>
        <source>%1: opción no válida: %2</source>
        <translation>%1: opción non válida: %2</translation>
    </message>
</context>
<context>
    <name>frmAjustes</name>
    <message>
        <source>Opciones del alumno</source>
        <translation>Opcións do alumno</translation>
    </message>
    <message>
        <source>El alumno puede cargar</source>
        <translation>O alumno pode cargar</translation>
    </message>
    <message>
        <source>Vistas</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alzado</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Ofrecer «Mostrar errores»</source>
        <translation>Ofrecer «Amosar erros»</translation>
    </message>
    <message>
        <source>La pieza en 3D se puede ver:</source>
        <translation>A peza en 3D pódese ver:</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Después de comprobar</source>
        <translation>Despois de comprobar</translation>
    </message>
    <message>
        <source>Siempre</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Tras una comprobación incorrecta, el alumno ve en rojo las líneas que ha dibujado mal y cuántas le faltan en cada vista; las que faltan no se dibujan nunca.</source>
        <translation>Tras unha comprobación incorrecta, o alumno ve en vermello as liñas que debuxou mal e cantas lle faltan en cada vista; as que faltan non se debuxan nunca.</translation>
    </message>
</context>
<context>
    <name>frmConstruirPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Alzado</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultado da comprobación</translation>
    </message>
    <message>
        <source>Tu pieza (arrástrala para girarla)</source>
        <translation>A túa peza (arrástraa para xirala)</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Amosar erros</translation>
    </message>
    <message>
        <source>Señala en las vistas los segmentos en que difiere tu pieza después de comprobar</source>
        <translation>Sinala nas vistas os segmentos en que difire a túa peza despois de comprobar</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercicio</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Desfacer</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Refacer</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Ver la pieza</source>
        <translation>Ver a peza</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Compara las vistas de tu pieza con las del ejercicio</source>
        <translation>Compara as vistas da túa peza coas do exercicio</translation>
    </message>
    <message>
        <source>Quita todos los cubos</source>
        <translation>Quita todos os cubos</translation>
    </message>
    <message>
        <source>Muestra en 3D la pieza del profesor</source>
        <translation>Mostra en 3D a peza do profesor</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Y: deshacen y rehacen el último cambio</source>
        <translation>Ctrl+Z, Ctrl+Y: desfán e refán o último cambio</translation>
    </message>
    <message>
        <source>TU PIEZA NO ES LA DEL PROFESOR, PERO TIENE LAS MISMAS TRES VISTAS: TAMBIÉN ES CORRECTA</source>
        <translation>A TÚA PEZA NON É A DO PROFESOR, PERO TEN AS MESMAS TRES VISTAS: TAMÉN É CORRECTA</translation>
    </message>
    <message>
        <source>ALZADO</source>
        <translation>ALZADO</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>PLANTA</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>PERFIL</translation>
    </message>
    <message>
        <source>LAS VISTAS DE TU PIEZA NO SON LAS DEL EJERCICIO: NO COINCIDEN %1</source>
        <translation>AS VISTAS DA TÚA PEZA NON SON AS DO EXERCICIO: NON COINCIDEN %1</translation>
    </message>
    <message>
        <source>¿DESEA QUITAR TODOS LOS CUBOS DE LA PIEZA?</source>
        <translation>DESEXA QUITAR TODOS OS CUBOS DA PEZA?</translation>
    </message>
</context>
<context>
    <name>frmEscalas</name>
    <message>
        <source>Realidad</source>
        <translation>Realidade</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Escalas:</source>
        <translation>Escalas:</translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Escalar</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a esta escala</source>
        <translation>Debuxa no plano as liñas do taboleiro a esta escala</translation>
    </message>
    <message>
        <source>El factor de escala que usa Escalar</source>
        <translation>O factor de escala que usa Escalar</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a la escala escrita</source>
        <translation>Debuxa no plano as liñas do taboleiro á escala escrita</translation>
    </message>
    <message>
        <source>Borrar plano</source>
        <translation>Borrar plano</translation>
    </message>
</context>
<context>
    <name>frmHojaEjercicios</name>
    <message>
        <source>Ejercicios de la hoja (Espacio marca o desmarca):</source>
        <translation>Exercicios da folla (Espazo marca ou desmarca):</translation>
    </message>
    <message>
        <source>Ejercicios de la hoja</source>
        <translation>Exercicios da folla</translation>
    </message>
    <message>
        <source>Los ejercicios marcados van en la hoja, en el orden de la lista</source>
        <translation>Os exercicios marcados van na folla, na orde da lista</translation>
    </message>
    <message>
        <source>Piezas al azar</source>
        <translation>Pezas ao chou</translation>
    </message>
    <message>
        <source>Cuántas piezas al azar</source>
        <translation>Cantas pezas ao chou</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Engadir</translation>
    </message>
    <message>
        <source>Añade a la lista piezas al azar del nivel elegido, cada una con su número</source>
        <translation>Engade á lista pezas ao chou do nivel escollido, cada unha co seu número</translation>
    </message>
    <message>
        <source>La hoja da dibujado</source>
        <translation>A folla dá debuxado</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alzado</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Lo que no se da lo dibuja el alumno</source>
        <translation>O que non se dá debúxao o alumno</translation>
    </message>
    <message>
        <source>Con las soluciones</source>
        <translation>Coas solucións</translation>
    </message>
    <message>
        <source>Tras los ejercicios, una hoja con la solución de cada uno</source>
        <translation>Tras os exercicios, unha folla coa solución de cada un</translation>
    </message>
    <message>
        <source>Ejercicios en la hoja</source>
        <translation>Exercicios na folla</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gardar PDF</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Espacio: en la lista, marca o desmarca el ejercicio</source>
        <translation>Espazo: na lista, marca ou desmarca o exercicio</translation>
    </message>
    <message>
        <source>Marca lo que da la hoja: sin nada dibujado no hay ejercicio.</source>
        <translation>Marca o que dá a folla: sen nada debuxado non hai exercicio.</translation>
    </message>
    <message numerus="yes">
        <source>%n ejercicios en la hoja.</source>
        <translation>
            <numerusform>%n exercicio na folla.</numerusform>
            <numerusform>%n exercicios na folla.</numerusform>
        </translation>
    </message>
    <message>
        <source>NO SE PUEDE HACER LA HOJA: «%1»: %2</source>
        <extracomment>%1 is the exercise&apos;s name; %2 what is wrong with its file.</extracomment>
        <translation>NON SE PODE FACER A FOLLA: «%1»: %2</translation>
    </message>
    <message>
        <source>Ejercicio %1 de %2</source>
        <translation>Exercicio %1 de %2</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR LA HOJA: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>IMPOSIBLE IMPRIMIR A FOLLA: NON HAI IMPRESORA PREDETERMINADA OU NON ACEPTOU O TRABALLO</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Folla de exercicios</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA HOJA EN %1</source>
        <translation>IMPOSIBLE GARDAR A FOLLA EN %1</translation>
    </message>
</context>
<context>
    <name>frmPerspectivas</name>
    <message>
        <source>Ocultar vistas</source>
        <translation>Ocultar vistas</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>LIMPIAR LA PANTALLA</source>
        <translation>LIMPAR A PANTALLA</translation>
    </message>
    <message>
        <source>EJECUTAR</source>
        <translation>EXECUTAR</translation>
    </message>
    <message>
        <source>Valor de tiempo incorrecto</source>
        <translation>Valor de tempo incorrecto</translation>
    </message>
    <message>
        <source>Dibujo de la figura</source>
        <translation>Debuxo da figura</translation>
    </message>
    <message>
        <source>Vistas de la figura</source>
        <translation>Vistas da figura</translation>
    </message>
    <message>
        <source>Segundos entre dos pasos de la animación</source>
        <translation>Segundos entre dous pasos da animación</translation>
    </message>
</context>
<context>
    <name>frmPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Alzado</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Cubos: %1. Trazos del ejercicio de VISTAS 2: %2</source>
        <translation>Cubos: %1. Trazos do exercicio de VISTAS 2: %2</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <extracomment>Strokes used out of those the exercise can hold: &quot;12 de 50&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>más de %1, no se puede guardar</source>
        <translation>máis de %1, non se pode gardar</translation>
    </message>
    <message>
        <source>LA PIEZA NO TIENE NINGUN CUBO</source>
        <translation>A PEZA NON TEN NINGÚN CUBO</translation>
    </message>
    <message>
        <source>LA PIEZA NECESITA MAS TRAZOS DE LOS QUE CABEN EN VISTAS 2 (%1): NO SE PUEDE GUARDAR</source>
        <translation>A PEZA NECESITA MÁIS TRAZOS DOS QUE CABEN EN VISTAS 2 (%1): NON SE PODE GARDAR</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL EJERCICIO DE VISTAS 2, ASI QUE TAMPOCO SE HA GUARDADO EL DE VISTAS: LA PIEZA NO SE HA GUARDADO</source>
        <translation>NON SE PUIDO GARDAR O EXERCICIO DE VISTAS 2, ASÍ QUE TAMPOUCO SE GARDOU O DE VISTAS: A PEZA NON SE GARDOU</translation>
    </message>
    <message>
        <source>LA PIEZA SE HA GUARDADO EN VISTAS, PERO NO SE HA PODIDO GUARDAR EN VISTAS 2</source>
        <translation>A PEZA GARDOUSE EN VISTAS, PERO NON SE PUIDO GARDAR EN VISTAS 2</translation>
    </message>
    <message>
        <source>LA PIEZA TIENE UN HUECO QUE NO SE VE EN NINGUN DIBUJO DEL EJERCICIO: EL ALUMNO SOLO PODRA VERLO EN LA VISTA 3D</source>
        <translation>A PEZA TEN UN OCO QUE NON SE VE EN NINGÚN DEBUXO DO EXERCICIO: O ALUMNO SÓ PODERÁ VELO NA VISTA 3D</translation>
    </message>
</context>
<context>
    <name>frmPieza3D</name>
    <message>
        <source>Posición inicial</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Vuelve a ver la pieza como en la perspectiva del ejercicio</source>
        <translation>Volve ver a peza como na perspectiva do exercicio</translation>
    </message>
    <message>
        <source>Ver aristas ocultas</source>
        <translation>Ver arestas ocultas</translation>
    </message>
    <message>
        <source>Flechas: giran la pieza</source>
        <translation>Frechas: xiran a peza</translation>
    </message>
    <message>
        <source>+, -: la acercan y la alejan</source>
        <translation>+, -: achégana e afástana</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alzado</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla de frente</source>
        <translation>Xira a peza ata vela de fronte</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde arriba</source>
        <translation>Xira a peza ata vela desde arriba</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde la izquierda</source>
        <translation>Xira a peza ata vela desde a esquerda</translation>
    </message>
    <message>
        <source>1, 2, 3: la giran hasta el alzado, la planta y el perfil; 0: hasta la posición inicial</source>
        <translation>1, 2, 3: xírana ata o alzado, a planta e o perfil; 0: ata a posición inicial</translation>
    </message>
    <message>
        <source>No se conoce la pieza de este ejercicio</source>
        <translation>Non se coñece a peza deste exercicio</translation>
    </message>
    <message>
        <source>El profesor no ofrece la pieza en 3D en este ejercicio</source>
        <translation>O profesor non ofrece a peza en 3D neste exercicio</translation>
    </message>
    <message>
        <source>La pieza en 3D se podrá ver después de comprobar</source>
        <translation>A peza en 3D poderase ver despois de comprobar</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>DIBUJAR PERSPECTIVAS</source>
        <translation>DEBUXAR PERSPECTIVAS</translation>
    </message>
    <message>
        <source>PERSPECTIVAS Y VISTAS</source>
        <translation>PERSPECTIVAS E VISTAS</translation>
    </message>
    <message>
        <source>PRUEBAS</source>
        <translation>PROBAS</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>DEBUXAR</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>ESCALAS</translation>
    </message>
    <message>
        <source>SALIR</source>
        <translation>SAÍR</translation>
    </message>
    <message>
        <source>DIBUJO TÉCNICO</source>
        <translation>DEBUXO TÉCNICO</translation>
    </message>
    <message>
        <source>Vistas y perspectivas para Educación Secundaria</source>
        <translation>Vistas e perspectivas para Educación Secundaria</translation>
    </message>
    <message>
        <source>Sistema diédrico, perspectiva isométrica y caballera</source>
        <translation>Sistema diédrico, perspectiva isométrica e cabaleira</translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Software libre con licencia MIT</source>
        <translation>Software libre con licenza MIT</translation>
    </message>
    <message>
        <source>Proyecto KALDOVIA</source>
        <translation>Proxecto KALDOVIA</translation>
    </message>
    <message>
        <source>Idioma (al volver a abrir el programa):</source>
        <translation>Idioma (ao volver abrir o programa):</translation>
    </message>
    <message>
        <source>Figuras que se dibujan paso a paso en perspectiva</source>
        <translation>Figuras que se debuxan paso a paso en perspectiva</translation>
    </message>
    <message>
        <source>Dibujar las vistas de una pieza en perspectiva isométrica</source>
        <translation>Debuxar as vistas dunha peza en perspectiva isométrica</translation>
    </message>
    <message>
        <source>Unir puntos para dibujar las vistas de una pieza</source>
        <translation>Unir puntos para debuxar as vistas dunha peza</translation>
    </message>
    <message>
        <source>Dibujar líneas y círculos sobre una cuadrícula</source>
        <translation>Debuxar liñas e círculos sobre unha cuadrícula</translation>
    </message>
    <message>
        <source>Dibujar y ver el dibujo a escala en un plano</source>
        <translation>Debuxar e ver o debuxo a escala nun plano</translation>
    </message>
    <message>
        <source>Cerrar el programa</source>
        <translation>Pechar o programa</translation>
    </message>
    <message>
        <source>Emblema del programa: un cubo en perspectiva isométrica</source>
        <translation>Emblema do programa: un cubo en perspectiva isométrica</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10: elegir el idioma</source>
        <translation>Menú, Maiús+F10: escoller o idioma</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>RESULTADOS DA CLASE</translation>
    </message>
    <message>
        <source>Las comprobaciones y entregas de los alumnos en la carpeta de datos</source>
        <translation>As comprobacións e entregas dos alumnos no cartafol de datos</translation>
    </message>
</context>
<context>
    <name>frmResultadosClase</name>
    <message>
        <source>sin límite</source>
        <translation>sen límite</translation>
    </message>
    <message>
        <source>&amp;Grupo:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;Hasta:</source>
        <translation>&amp;Ata:</translation>
    </message>
    <message>
        <source>Resultados de la clase</source>
        <translation>Resultados da clase</translation>
    </message>
    <message>
        <source>Una fila por alumno y una columna por ejercicio; Intro o doble clic abre la entrega</source>
        <translation>Unha fila por alumno e unha columna por exercicio; Intro ou dobre clic abre a entrega</translation>
    </message>
    <message>
        <source>«2.ª de 3»: correcto en la 2.ª de 3 comprobaciones; «no (3)»: 3 comprobaciones, todavía no es correcto; «E»: entregado, doble clic para verlo.</source>
        <translation>«2.ª de 3»: correcto na 2.ª de 3 comprobacións; «non (3)»: 3 comprobacións, aínda non é correcto; «E»: entregado, dobre clic para velo.</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Lee de nuevo los resultados de la carpeta de la clase</source>
        <translation>Le de novo os resultados do cartafol da clase</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Guarda la tabla para una hoja de cálculo</source>
        <translation>Garda a táboa para unha folla de cálculo</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Imprime la tabla y el gráfico</source>
        <translation>Imprime a táboa e o gráfico</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gardar PDF</translation>
    </message>
    <message>
        <source>Guarda la tabla y el gráfico en un PDF</source>
        <translation>Garda a táboa e o gráfico nun PDF</translation>
    </message>
    <message>
        <source>Borrar alumno</source>
        <translation>Borrar alumno</translation>
    </message>
    <message>
        <source>Borra las comprobaciones y entregas del alumno elegido</source>
        <translation>Borra as comprobacións e entregas do alumno escollido</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>LA CARPETA DE RESULTADOS DE LA CLASE NO SE PUEDE LEER: %1</source>
        <translation>O CARTAFOL DE RESULTADOS DA CLASE NON SE PODE LER: %1</translation>
    </message>
    <message>
        <source>Todos los grupos</source>
        <translation>Todos os grupos</translation>
    </message>
    <message numerus="yes">
        <source>%n LÍNEAS DE LOS RESULTADOS ESTÁN DAÑADAS Y NO SE HAN CONTADO.</source>
        <translation>
            <numerusform>%n LIÑA DOS RESULTADOS ESTÁ DANADA E NON SE CONTOU.</numerusform>
            <numerusform>%n LIÑAS DOS RESULTADOS ESTÁN DANADAS E NON SE CONTARON.</numerusform>
        </translation>
    </message>
    <message>
        <source>LOS RESULTADOS DE %1 NO SE PUEDEN LEER: %2</source>
        <translation>OS RESULTADOS DE %1 NON SE PODEN LER: %2</translation>
    </message>
    <message>
        <source>%1 NO HA ENTREGADO «%2»</source>
        <translation>%1 NON ENTREGOU «%2»</translation>
    </message>
    <message>
        <source>LA ENTREGA NO SE PUEDE LEER: %1</source>
        <translation>A ENTREGA NON SE PODE LER: %1</translation>
    </message>
    <message>
        <source>ELIJA EN LA TABLA EL ALUMNO CUYOS RESULTADOS DESEA BORRAR</source>
        <translation>ESCOLLA NA TÁBOA O ALUMNO CUXOS RESULTADOS DESEXA BORRAR</translation>
    </message>
    <message>
        <source>¿DESEA BORRAR TODAS LAS COMPROBACIONES Y ENTREGAS DE %1? NO SE PODRÁN RECUPERAR</source>
        <translation>DESEXA BORRAR TODAS AS COMPROBACIÓNS E ENTREGAS DE %1? NON SE PODERÁN RECUPERAR</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO BORRAR TODO LO DE %1 EN %2: LO QUE QUEDA SIGUE COMO ESTABA</source>
        <translation>NON SE PUIDO BORRAR TODO O DE %1 EN %2: O QUE QUEDA SEGUE COMO ESTABA</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA TABLA EN %1</source>
        <translation>IMPOSIBLE GARDAR A TÁBOA EN %1</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>IMPOSIBLE IMPRIMIR: NON HAI IMPRESORA PREDETERMINADA OU NON ACEPTOU O TRABALLO</translation>
    </message>
    <message>
        <source>%1 (%2; desde %3 hasta %4)</source>
        <translation>%1 (%2; desde %3 ata %4)</translation>
    </message>
    <message>
        <source>Intro, doble clic: abre la entrega de la casilla elegida</source>
        <translation>Intro, dobre clic: abre a entrega da casa escollida</translation>
    </message>
    <message>
        <source>Flechas: de una casilla a otra de la tabla</source>
        <translation>Frechas: dunha casa a outra da táboa</translation>
    </message>
</context>
<context>
    <name>frmVistasIsoImprimir</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Ocultar liñas auxiliares</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gardar PDF</translation>
    </message>
    <message>
        <source>Imposible imprimir el formulario.</source>
        <translation>Non se pode imprimir a folla.</translation>
    </message>
    <message>
        <source>Imposible guardar el formulario en %1.</source>
        <translation>Non se pode gardar a folla en %1.</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercicio</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultado da comprobación</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>Ficheiro cargado</translation>
    </message>
    <message>
        <source>Imprimir una página de prueba</source>
        <translation>Imprimir unha páxina de proba</translation>
    </message>
    <message>
        <source>Con la solución</source>
        <translation>Coa solución</translation>
    </message>
    <message>
        <source>Añade una segunda hoja con la solución del ejercicio</source>
        <translation>Engade unha segunda folla coa solución do exercicio</translation>
    </message>
    <message>
        <source>SOLUCIÓN</source>
        <translation>SOLUCIÓN</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Ocultar liñas auxiliares</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Folla de exercicios</translation>
    </message>
    <message>
        <source>Imprime o guarda en PDF varios ejercicios de la lista o piezas al azar, con sus soluciones</source>
        <translation>Imprime ou garda en PDF varios exercicios da lista ou pezas ao chou, coas súas solucións</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico2</name>
    <message>
        <source>Deshacer</source>
        <translation>Desfacer</translation>
    </message>
    <message>
        <source>Ocultar puntos</source>
        <translation>Ocultar puntos</translation>
    </message>
    <message>
        <source>Trazos dibujados</source>
        <translation>Trazos debuxados</translation>
    </message>
    <message>
        <source>Une con trazos los puntos que se pulsen, uno tras otro</source>
        <translation>Une con trazos os puntos que se preman, un tras outro</translation>
    </message>
    <message>
        <source>Borra el trazo entre los dos puntos que se pulsen</source>
        <translation>Borra o trazo entre os dous puntos que se preman</translation>
    </message>
    <message>
        <source>Quita el último trazo dibujado</source>
        <translation>Quita o último trazo debuxado</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>EXERCICIO INCORRECTO</translation>
    </message>
    <message>
        <source>puntos</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segmentos</translation>
    </message>
</context>
</TS>
