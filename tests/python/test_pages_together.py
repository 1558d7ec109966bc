"""The pages of one presentation together: a new presentation's master, layouts and title slide;
the slides that depend on a layout or a master, which keep them from being removed as unused; the
header and footer managers that a master, a layout and the presentation reach; a slide's notes;
sections over the presentation's slides, which a removed slide leaves."""


def test_the_pages_of_a_presentation_reach_one_another(build):
    out = build.run(prelude="import zelkor.zeduva as z", code="""
        p = z.Presentation()
        slides, layouts, masters = p.zeduva, p.layout_zeduva, p.masters
        master, title = masters[0], slides[0]
        print(len(slides), len(masters), len(layouts), len(master.layout_zeduva), [l.name for l in layouts])
        blank = layouts.get_by_type(z.SlideLayoutType.BLANK)
        second = slides.add_empty_slide(blank)
        print(title.layout_slide == layouts[0], blank.has_depending_zeduva, list(blank.get_depending_zeduva()) == [second],
              len(master.get_depending_zeduva()), layouts[1].has_depending_zeduva)
        layouts.remove_unused()
        print([l.name for l in layouts], [l.name for l in master.layout_zeduva])
        masters.remove_unused(True)
        print(len(masters))
        mgr = master.header_footer_manager
        mgr.set_footer_and_child_footers_visibility(True)
        print(type(mgr).__name__, [l.header_footer_manager.is_footer_visible for l in layouts],
              [s.header_footer_manager.is_footer_visible for s in slides])
        layouts[1].header_footer_manager.set_slide_number_and_child_slide_numbers_visibility(True)
        print([s.header_footer_manager.is_slide_number_visible for s in slides])
        notes = second.notes_slide_manager.add_notes_slide()
        print(type(notes).__name__, notes.parent_slide == second, second.notes_slide_manager.notes_slide == notes)
        hf = p.header_footer_manager
        hf.set_all_headers_visibility(True)
        hf.set_all_date_times_visibility(True)
        print(notes.header_footer_manager.is_header_visible, [s.header_footer_manager.is_date_time_visible for s in slides],
              master.header_footer_manager.is_date_time_visible)
        section = p.sections.add_section("Intro", title)
        later = p.sections.add_section("Later", second)
        print([s.name for s in p.sections], len(section.get_zeduva_list_of_section()), len(later.get_zeduva_list_of_section()))
        title.remove()
        print(len(section.get_zeduva_list_of_section()), layouts[0].has_depending_zeduva)
        p.sections.remove_section_with_zeduva(later)
        print(len(slides), [s.name for s in p.sections], blank.has_depending_zeduva)
    """).stdout.splitlines()
    assert out == [
        "1 1 6 6 ['Title Slide', 'Title and Content', 'Section Header', 'Two Content', 'Title Only', 'Blank']",
        # a slide depends on its layout and on the layout's master
        "True True True 2 False",
        # only the layouts that no slide follows are unused; the master has slides
        "['Title Slide', 'Blank'] ['Title Slide', 'Blank']",
        "1",
        # the master's manager reaches its layouts and their slides, a layout's its own slides
        "MasterSlideHeaderFooterManager [True, True] [True, True]",
        "[False, True]",
        "NotesSlide True True",
        # the presentation's manager reaches every page, the notes slide's header included
        "True [True, True] True",
        "['Intro', 'Later'] 1 1",
        # a removed slide leaves its section and its layout
        "0 False",
        # a section removed with its slides takes them out of the presentation
        "0 ['Intro'] False",
    ]
