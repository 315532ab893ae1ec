// Help texts that both generations of the engine configuration show word
// for word, in English and in French.
#pragma once

#define CALVANE_ENGINE_ENGINE_HELP_EN \
    L"ENGINE SETTING :\nFirst select the engine number of cylinders, then indicate if the angle between cylinders is regular or special, and if so, the angle value between 1st and 2nd injected cylinder.\nFLYWHEEL SETTING :\nFirst, select the target reference (regular, missing or added teeth).\nThen the number of occurrences of this reference in the round and the total number of teeth.\nExample : 60-2 flywheel\nSelect 2 missing teeth, 1 occurrence and total teeth number = 58.\nExample : 60-2-2 flywheel\nSelect 2 missing teeth, 2 occurences and total teeth number = 56.\nPHASE SETTING :\nSelect the type of phase according to your engine phase configuration.\nSYNCHRONIZATION SETTING:\nSelect the RPM below witch the synchronization lost test will not be done."

#define CALVANE_ENGINE_PHASE_HELP_EN \
    L"PHASE:\nIs the signal that allows the ECU to phase its sequential injection on the compression top dead center of the cylinders.\nIt is also used by the ECU to manage the dynamic positioning of the camshaft\n.It is given by teeth read on the camshaft.\nIn all cases, the camshaft tooth used as phase mark must never change of crankshaft round even if its camshaft drifts by a dynamic positioning."

#define CALVANE_ENGINE_PHASE_CONTROLS_HELP_EN \
    L"The phase signal allows the ECU to phase the sequential injection or static ignition on the cylinders compression top dead center.\nTYPE OF PHASE:\nPlease select the type of phase in accordance with your engine equipment, or DYNAMIC PHASE if no phase sensor exists.\nSelect the composition of the camshaft flywheel and also the number of teeth that compose it.\nCRANKSHAFT TOOTH OF PHASE MEASUREMENT START:\nThis is the tooth on the crankshaft flywheel from which the camshaft tooth to be used as phase mark is expected. You can so choose the camshaft tooth used as phase mark by choosing the crankshaft tooth from which this phase mark is expected. This is particularly important when the camshaft can be shifted by dynamic positioning.\n\nConsult the documentation for a detailed explanation and graphics of using this calibration."

#define CALVANE_ENGINE_FLYWHEEL_HELP_EN \
    L"The flywheel mark allows the ECU to recognize the engine round beginning.\nWith an inductive sensor, the ECU looks at teeth falling edges.\nWith an Hall effect sensor, the ECU looks at teeth rising edges.\nSo, following the sensor type, the mark will be the rising edge (Hall) or the falling edge (inductive) of the teeth.\nREGULAR TEETH:\nThe flywheel mark is the first tooth following the camshaft mark.\nThere must absolutely be a valid camshaft mark, exempt from parasites.\nThis kind of mark is the less reliable and should be used only at last resort.\nMISSING TEETH:\nOn the regular teeth of the flywheel, one, two, three or four consecutive teeth are removed.\nThe mark is the first tooth that follows the long tooth.\nONE EXTRA TOOTH:\nThe large teeth and the short teeth have the same 'hump'. It is the hole of the large teeth that is three times longer than the short teeth one.\nThis is the same thing than making all short teeth on the flywheel, then to remove one tooth every two teeth, except at the end, you let three consecutive short teeth.\nOn this flywheel, the mark is the SECOND large tooth that follows the short teeth.\n\nThis reference mark can be repeted several times on the flywheel: select the number of occurrences of the reference in the flywheel. Warning, multiple occurrences cannot fit with all the phase types."

#define CALVANE_ENGINE_ANGLE_HELP_EN \
    L"REGULAR ANGLE:\nThe angle between the cylinders is regularly shared on the engine cycle.\nFor a 4 cylinders engine, it is 180°, for a 5 cylinders one, it is 144°, ...\nSPECIFIC ANGLES:\nThis configuration can only be used with even number of cylinders.\nThe specific angle is the one that splits up the odd cylinders with the even cylinders: cylinders 1 and 2, 3 and 4, 5 and 6,...\nThe angle betweent the odd cylinders (1 and 3, 3 and 5, ...) is at for itself regular.\nIt is the engine cycle divided by the half number of cylinders (360° for a 4 cylinders engine, 240° for a 6 cyclinders one, ...)\nExemple:\nA 6 cylinders engine withe a 72° specific angle gets:\n72° between cylinders 1 and 2\n168° (240-72) between cylinders 2 et 3\n72° between cylinders 3 and 4\n168° (240-72) between cylinders 4 et 5..."

#define CALVANE_ENGINE_SYNC_HELP_EN \
    L"A test of lost of synchronization is done by the ECU at the end of every engine round, allowing to control that the flywheel is correctly read.\nIf a tooth as been missed or if too much teeth have been seen (big glitches), or if the RPM is too much disturbed, ignition and injection are stopped and the flywheel mark search is beginning again.\nGive the RPM below which the flywheel synchronization lost test will not be done.\nThis RPM is normally 0, and the synchronization test is done as soon as the engine is running.\nFor some engines with a very light flywheel or with few cylinders, it is better to not run this test at a higher RPM because the engine does not run regularly enough at low RPM, preventing the ECU to start the engine."

#define CALVANE_ENGINE_ENGINE_HELP_FRA \
    L"RÉGLAGE DU MOTEUR :\nChoisissez d'abord le nombre de cylindres du moteur, puis indiquez si " \
    L"l'angle entre cylindres est régulier ou spécifique et, dans ce cas, la valeur de l'angle entre le 1er et " \
    L"le 2e cylindre injecté.\nRÉGLAGE DU VOLANT :\nChoisissez d'abord le repère de la cible (dents " \
    L"régulières, manquantes ou ajoutées).\nPuis le nombre d'occurrences de ce repère sur un tour et le " \
    L"nombre total de dents.\nExemple : volant 60-2\nChoisissez 2 dents manquantes, 1 occurrence et un nombre " \
    L"total de dents = 58.\nExemple : volant 60-2-2\nChoisissez 2 dents manquantes, 2 occurrences et un " \
    L"nombre total de dents = 56.\nRÉGLAGE DE LA PHASE :\nChoisissez le type de phase selon la configuration " \
    L"de phase de votre moteur.\nRÉGLAGE DE LA SYNCHRONISATION :\nChoisissez le régime sous lequel le test de " \
    L"perte de synchronisation n'est pas fait."

#define CALVANE_ENGINE_PHASE_HELP_FRA \
    L"PHASE :\nC'est le signal qui permet au calculateur de phaser son injection séquentielle sur le " \
    L"point mort haut compression des cylindres.\nIl sert aussi au calculateur à gérer le calage dynamique " \
    L"de l'arbre à cames.\nIl est donné par des dents lues sur l'arbre à cames.\nDans tous les cas, la dent " \
    L"d'arbre à cames servant de repère de phase ne doit jamais changer de tour vilebrequin, même lorsque " \
    L"l'arbre à cames se décale par calage dynamique."

#define CALVANE_ENGINE_PHASE_CONTROLS_HELP_FRA \
    L"Le signal de phase permet au calculateur de phaser l'injection séquentielle ou " \
    L"l'allumage statique sur le point mort haut compression des cylindres.\nTYPE DE PHASE :\nChoisissez le " \
    L"type de phase selon l'équipement de votre moteur, ou PHASE DYNAMIQUE en l'absence de capteur de " \
    L"phase.\nChoisissez la composition de la cible d'arbre à cames ainsi que son nombre de dents.\nDENT " \
    L"VILEBREQUIN DE DÉBUT DE MESURE DE PHASE :\nC'est la dent de la cible vilebrequin à partir de laquelle " \
    L"la dent d'arbre à cames servant de repère de phase est attendue. Vous choisissez ainsi la dent d'arbre " \
    L"à cames servant de repère de phase en choisissant la dent vilebrequin à partir de laquelle ce repère " \
    L"est attendu. C'est particulièrement important lorsque l'arbre à cames peut être décalé par calage " \
    L"dynamique.\n\nConsultez la documentation pour une explication détaillée et des schémas de ce réglage."

#define CALVANE_ENGINE_FLYWHEEL_HELP_FRA \
    L"Le repère du volant permet au calculateur de reconnaître le début du tour " \
    L"moteur.\nAvec un capteur inductif, le calculateur observe les fronts descendants des dents.\nAvec un " \
    L"capteur à effet Hall, le calculateur observe les fronts montants des dents.\nSelon le type de capteur, " \
    L"le repère est donc le front montant (Hall) ou le front descendant (inductif) des dents.\nDENTS " \
    L"RÉGULIÈRES :\nLe repère du volant est la première dent qui suit le repère d'arbre à cames.\nIl faut " \
    L"absolument un repère d'arbre à cames valide, exempt de parasites.\nCe type de repère est le moins " \
    L"fiable et ne doit être utilisé qu'en dernier recours.\nDENTS MANQUANTES :\nSur les dents régulières du " \
    L"volant, une, deux, trois ou quatre dents consécutives sont supprimées.\nLe repère est la première dent " \
    L"qui suit la dent longue.\nUNE DENT SUPPLÉMENTAIRE :\nLes grandes dents et les petites dents ont la même " \
    L"« bosse ». C'est le creux des grandes dents qui est trois fois plus long que celui des petites " \
    L"dents.\nCela revient à faire un volant à petites dents, puis à supprimer une dent sur deux, sauf à la " \
    L"fin où l'on garde trois petites dents consécutives.\nSur ce volant, le repère est la DEUXIÈME grande " \
    L"dent qui suit les petites dents.\n\nCe repère peut être répété plusieurs fois sur le volant : " \
    L"choisissez le nombre d'occurrences du repère sur le volant. Attention, des occurrences multiples ne " \
    L"conviennent pas à tous les types de phase."

#define CALVANE_ENGINE_ANGLE_HELP_FRA \
    L"ANGLE RÉGULIER :\nL'angle entre les cylindres est réparti régulièrement sur le cycle " \
    L"moteur.\nPour un moteur 4 cylindres, il est de 180°, pour un 5 cylindres, de 144°, ...\nANGLES " \
    L"SPÉCIFIQUES :\nCette configuration n'est possible qu'avec un nombre pair de cylindres.\nL'angle " \
    L"spécifique est celui qui sépare les cylindres impairs des cylindres pairs : cylindres 1 et 2, 3 et 4, 5 " \
    L"et 6, ...\nL'angle entre les cylindres impairs (1 et 3, 3 et 5, ...) est quant à lui régulier.\nC'est " \
    L"le cycle moteur divisé par la moitié du nombre de cylindres (360° pour un moteur 4 cylindres, 240° pour " \
    L"un 6 cylindres, ...)\nExemple :\nUn moteur 6 cylindres avec un angle spécifique de 72° a :\n72° entre " \
    L"les cylindres 1 et 2\n168° (240-72) entre les cylindres 2 et 3\n72° entre les cylindres 3 et 4\n168° " \
    L"(240-72) entre les cylindres 4 et 5..."

#define CALVANE_ENGINE_SYNC_HELP_FRA \
    L"Le calculateur fait un test de perte de synchronisation à la fin de chaque tour " \
    L"moteur, pour contrôler que le volant est lu correctement.\nSi une dent a été manquée ou si trop de " \
    L"dents ont été vues (gros parasites), ou si le régime est trop perturbé, l'allumage et l'injection sont " \
    L"coupés et la recherche du repère volant recommence.\nIndiquez le régime sous lequel le test de perte de " \
    L"synchronisation du volant n'est pas fait.\nCe régime est normalement 0, et le test de synchronisation " \
    L"est fait dès que le moteur tourne.\nSur certains moteurs à volant très léger ou à peu de cylindres, il " \
    L"vaut mieux ne faire ce test qu'à un régime plus élevé, car le moteur ne tourne pas assez régulièrement " \
    L"à bas régime, ce qui empêche le calculateur de démarrer le moteur."
