# Unity batches: every library's files (the platform, the app, the server, the presenter) and each
# test program's compile in batches of about 16 files of one folder (a feature of app/Modules, a
# top folder of app/, a library, a test program), so the templates
# they share (the JSON library, shared pointers, streams) are instantiated once a batch instead
# of once a file. `make check-headers` still compiles every file on its own.
option(PW_UNITY_BUILD "Compile the libraries and the tests in batches of files" ON)
set(PW_UNITY_BATCH_SIZE 16 CACHE STRING "Files in one unity batch, at most")

# Files kept out of the batches: each defines file-local names (helpers in an unnamed namespace,
# `using` directives, macros) that another file of its folder also defines. Renaming them for the
# build's sake alone would touch code others are working on; a file here compiles on its own.
set(pw_unity_skip_patterns
  app/Storyboards/FlexIndexStoryboard.cpp
  app/Storyboards/FolioDetailCellNibs.cpp
  app/Storyboards/FolioNomineeBankScenes.cpp
  app/Storyboards/FolioReviewScenes.cpp
  app/Storyboards/HoldingsScene.cpp
  app/Storyboards/InstantRedeemStoryboard.cpp
  app/Storyboards/MinimalScenes.cpp
  app/Storyboards/MyFolioStoryboard.cpp
  app/Storyboards/ProfileFolioScenes.cpp
  app/Storyboards/ProfileStoryboard.cpp
  app/Storyboards/PurchasePaymentScenes.cpp
  app/Storyboards/PurchaseStoryboard.cpp
  app/Storyboards/RecoveryScenes.cpp
  app/Storyboards/RegistrationScenes.cpp
  app/Storyboards/ReviewCellNibs.cpp
  app/Storyboards/RolloverStoryboard.cpp
  app/Storyboards/SIPEndScenes.cpp
  app/Storyboards/STPStoryboard.cpp
  app/Storyboards/SwitchStoryboard.cpp
  app/Storyboards/SystematicCornerStoryboard.cpp
  app/Storyboards/TransactionsStoryboard.cpp
  tests/unit/app/Modules/BaseDataController/BaseDataControllerTest.cpp
  tests/unit/app/Modules/FolioCreation/BankDetailsScreenTest.cpp
  tests/unit/app/Modules/FolioCreation/FolioReviewCellsTest.cpp
  tests/unit/app/Modules/FolioCreation/NomineeScreenTest.cpp
  tests/unit/app/Modules/InitiateTransaction/Common/ReportPageScreenTest.cpp
  tests/unit/app/Modules/InitiateTransaction/SIP/SIPTopUpExistingScreenTest.cpp
  tests/unit/app/Modules/InitiateTransaction/SIP/SipInstallmentScreenTest.cpp
  tests/unit/app/Modules/InitiateTransaction/SIP/SipPaymentRulesTest.cpp
  tests/unit/app/Modules/InitiateTransaction/STP/STPTransferOptionRulesTest.cpp
  tests/unit/app/Modules/InitiateTransaction/SWP/SWPTransferOptionRulesTest.cpp
  tests/unit/app/Modules/InitiateTransaction/Switch/SwitchPageRulesTest.cpp
  tests/unit/app/Modules/LoginAndRegistration/FetchProfileInfoTest.cpp
  tests/unit/app/Modules/LoginAndRegistration/LandingScreenTest.cpp
  tests/unit/app/Modules/LoginAndRegistration/LoginDataControllerTest.cpp
  tests/unit/app/Modules/Validation/ValidatePanWithServerTest.cpp
  tests/unit/presenter/ChartSvgTest.cpp
  tests/unit/presenter/GlyphTest.cpp
  tests/unit/ui_controllers/LifecycleTest.cpp
  tests/unit/ui_controllers/SheetsTest.cpp
  tests/unit/ui_controllers/TabBarControllerTest.cpp
  tests/unit/ui_views/TableViewTest.cpp
)

set(pw_unity_skip)
foreach(pattern ${pw_unity_skip_patterns})
  file(GLOB matched ${PROJECT_SOURCE_DIR}/${pattern})
  list(APPEND pw_unity_skip ${matched})
endforeach()

# pw_unity_batches(target): the target's .cpp files in batches of at most PW_UNITY_BATCH_SIZE,
# each batch from one folder, the folder's files spread evenly over its batches.
function(pw_unity_batches target)
  if(NOT PW_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(path IN_LIST pw_unity_skip)
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    if(relative MATCHES "^app/")
      # app/Modules/<Feature>, or app/<Folder>.
      string(REGEX MATCH "^app/(Modules/[^/]+|[^/]+)/" folder ${relative})
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" folder)
    else()
      set(folder files)
    endif()
    if(NOT folder)
      continue()
    endif()
    list(APPEND folders ${folder})
    list(APPEND files_${folder} ${path})
  endforeach()
  if(NOT folders)
    return()
  endif()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    list(SORT files_${folder})
    list(LENGTH files_${folder} count)
    if(count LESS 2)
      continue()
    endif()
    math(EXPR batches "(${count} + ${PW_UNITY_BATCH_SIZE} - 1) / ${PW_UNITY_BATCH_SIZE}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set(index 0)
    foreach(file ${files_${folder}})
      math(EXPR batch "${index} / ${size}")
      set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${folder}_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
