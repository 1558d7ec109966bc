using System;
using System.Drawing;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python a slide's notes slide manager, the way a slide's
    /// `notes_slide_manager` hands it over, and a notes size.</summary>
    public static unsafe class NotesProbe
    {
        private sealed class PlainNotesSlide : NotesSlide { }

        /// <summary>A manager of a managed type that no wrapper type is registered for, whose notes
        /// slide is of such a type too.</summary>
        private sealed class PlainManager : INotesSlideManager
        {
            private INotesSlide notes;

            public INotesSlide AddNotesSlide() => notes ??= new PlainNotesSlide();

            public void RemoveNotesSlide() => notes = null;

            public INotesSlide NotesSlide => notes;
        }

        private sealed class PlainNotesSize : INotesSize
        {
            public SizeF Size { get; set; }
        }

        /// <summary>
        /// Fills the out record with a notes slide manager: kind 0 a new NotesSlideManager, kind 1 one
        /// whose notes slide is already added, kind 2 a manager of an unregistered type. Returns 0, or
        /// -1 with a Python error pending.
        /// </summary>
        public static int Manager(int kind, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                if (kind == 2) return new PlainManager();
                var manager = new NotesSlideManager();
                if (kind == 1) manager.AddNotesSlide().Name = "notes";
                return manager;
            }, outArg);
        }

        /// <summary>Fills the out record with a notes size of 10 by 20, a NotesSize or with `plain` one
        /// of an unregistered type. Returns 0, or -1 with a Python error pending.</summary>
        public static int NotesSize(int plain, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => plain != 0
                ? new PlainNotesSize { Size = new SizeF(10, 20) }
                : new Zelkor.Zeduva.NotesSize { Size = new SizeF(10, 20) }, outArg);
        }
    }
}
