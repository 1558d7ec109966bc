using System;
using System.Runtime.InteropServices;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Export;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python save and rendering options the way a presentation's
    /// members would.</summary>
    public static unsafe class ExportProbe
    {
        /// <summary>
        /// Fills the out record with a new object: 0 rendering options of an unregistered type
        /// (known to Python only by its interfaces) that hold a notes and comments layout, 1 a
        /// notes and comments layout, 2 save options of an unregistered type, 3 plain save options
        /// of the base type. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => which switch
            {
                0 => new OwnRenderingOptions(),
                1 => new NotesCommentsLayoutingOptions(),
                2 => new OwnSaveOptions(),
                3 => (object)new SaveOptions(),
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
        }

        /// <summary>A handle that holds no object: every managed entry that reads it fails.</summary>
        public static IntPtr Hollow() => GCHandle.ToIntPtr(GCHandle.Alloc(null));

        private sealed class OwnSaveOptions : SaveOptions { }

        private sealed class OwnRenderingOptions : SaveOptions, IRenderingOptions
        {
            public INotesCommentsLayoutingOptions NotesCommentsLayouting { get; } = new NotesCommentsLayoutingOptions();

            public ISaveOptions AsISaveOptions => this;
        }
    }
}
