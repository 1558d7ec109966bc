using System;
using System.Text;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries that hand Python the header and footer managers of one small presentation, the
    /// way the owners' `header_footer_manager` properties hand them over, and read back what their
    /// pages show. The managers, by number: 0 a slide's, 1 its layout's, 2 the master's, 3 a notes
    /// slide's, 4 the notes master's, 5 the handout master's, 6 the presentation's. The layout
    /// reaches the slide, the master the layout, the notes master the notes slide, and the
    /// presentation every page manager.
    /// </summary>
    public static unsafe class HeaderFooterProbe
    {
        private static object[] managers = Family();

        private static object[] Family()
        {
            var slide = new SlideHeaderFooterManager();
            var layout = new LayoutSlideHeaderFooterManager();
            var master = new MasterSlideHeaderFooterManager();
            var notes = new NotesSlideHeaderFooterManager();
            var notesMaster = new MasterNotesSlideHeaderFooterManager();
            var handout = new MasterHandoutSlideHeaderFooterManager();
            var presentation = new PresentationHeaderFooterManager();
            layout.Children.Add(slide);
            master.Children.Add(layout);
            notesMaster.Children.Add(notes);
            presentation.Managers.AddRange(new IBaseSlideHeaderFooterManager[] { slide, layout, master, notes, notesMaster, handout });
            return new object[] { slide, layout, master, notes, notesMaster, handout, presentation };
        }

        /// <summary>Makes a new family of managers, all placeholders hidden and no texts.</summary>
        public static void Reset() => managers = Family();

        /// <summary>Fills the out record with manager `which` of the family. Returns 0, or -1 with a
        /// Python error pending.</summary>
        public static int Manager(int which, PyObjectOutArg* outArg) => Handed.Out(() => managers[which], outArg);

        /// <summary>
        /// Writes what manager `which` shows as UTF-8, "H F S D" each 1 or 0 for the header, footer,
        /// slide-number and date-time visibility, then the header, footer and date-time texts ("-"
        /// for none), separated by "|"; the presentation's adds its title-slide visibility. Returns
        /// the length the text needs; writes it only when it fits with its terminator.
        /// </summary>
        public static int Page(int which, byte* buffer, int capacity)
        {
            try
            {
                object m = managers[which];
                var page = (HeaderFooterPage)m.GetType().GetProperty("Page").GetValue(m);
                string Flag(bool value) => value ? "1" : "0";
                string Text(string value) => value ?? "-";
                string text = $"{Flag(page.IsHeaderVisible)}{Flag(page.IsFooterVisible)}{Flag(page.IsSlideNumberVisible)}" +
                              $"{Flag(page.IsDateTimeVisible)}|{Text(page.HeaderText)}|{Text(page.FooterText)}|" +
                              Text(page.DateTimeText);
                if (m is PresentationHeaderFooterManager p) text += "|" + Flag(p.IsVisibleOnAllTitleZeduva);
                byte[] bytes = Encoding.UTF8.GetBytes(text);
                if (buffer != null && bytes.Length < capacity)
                {
                    for (int i = 0; i < bytes.Length; ++i) buffer[i] = bytes[i];
                    buffer[bytes.Length] = 0;
                }
                return bytes.Length;
            }
            catch (Exception e)
            {
                return Failure.Report(e);
            }
        }
    }
}
