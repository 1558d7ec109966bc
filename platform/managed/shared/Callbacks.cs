using System;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// The native module's callbacks, handed over at start-up through the ExchangeHost setters.
    /// Each interop assembly keeps its own copy, so each module talks to its own callbacks.
    /// They are only called on the calling thread while native code is calling in.
    /// </summary>
    internal static unsafe class Callbacks
    {
        // A failure-test build may omit a setter, leaving its field unassigned.
#pragma warning disable CS0649
        internal static delegate* unmanaged<IntPtr, IntPtr, void> RaiseError;
        internal static delegate* unmanaged<IntPtr*, PyStringArg*, int> CatchAndClear;
        internal static delegate* unmanaged<char*, int, IntPtr> U16Builder;
        internal static delegate* unmanaged<char*, int, IntPtr> StrBuilder;
        internal static delegate* unmanaged<char*, int, IntPtr> UnraisableStrBuilder;
        internal static delegate* unmanaged<byte*, int, IntPtr> BytesBuilder;
        internal static delegate* unmanaged<IntPtr> NewNone;
        internal static delegate* unmanaged<IntPtr, void> IncRef;
        internal static delegate* unmanaged<IntPtr, void> DecRef;
        internal static IntPtr StaticTables;
        internal static IntPtr GenericTables;
#pragma warning restore CS0649

        /// <summary>Reads the object-API table: [0] None, [1] incref, [2] decref.</summary>
        internal static void SetObjectApi(IntPtr table)
        {
            IntPtr* entries = (IntPtr*)table;
            NewNone = entries == null ? null : (delegate* unmanaged<IntPtr>)entries[0];
            IncRef = entries == null ? null : (delegate* unmanaged<IntPtr, void>)entries[1];
            DecRef = entries == null ? null : (delegate* unmanaged<IntPtr, void>)entries[2];
        }

        /// <summary>A new Python str, or 0 (then with a Python error pending).</summary>
        internal static IntPtr NewStr(string text)
        {
            var build = StrBuilder;
            if (build == null) throw new InvalidOperationException("The Python str builder is not registered.");
            text ??= string.Empty;
            fixed (char* units = text) return build(units, text.Length);
        }

        /// <summary>Like <see cref="NewStr"/> but 0 rather than an exception when no builder is registered.</summary>
        /// <summary>A new Python bytearray holding the bytes (0 with the Python error pending).</summary>
        internal static IntPtr NewBytes(byte[] bytes)
        {
            var build = BytesBuilder;
            if (build == null) throw new InvalidOperationException("The bytes builder is not registered.");
            fixed (byte* data = bytes) return build(data, bytes.Length);
        }

        internal static IntPtr TryNewStr(char* units, int count)
        {
            var build = StrBuilder;
            if (build == null) return IntPtr.Zero;
            char empty = '\0';
            return build(units != null ? units : &empty, count);
        }

        /// <summary>
        /// The text of an error as a Python str, or 0. The unraisable builder reports its own
        /// failure and leaves no Python error pending, so the second text of an error can be made
        /// after the first failed.
        /// </summary>
        internal static IntPtr TryNewErrorText(string text)
        {
            var build = UnraisableStrBuilder;
            if (text == null || build == null) return IntPtr.Zero;
            fixed (char* units = text) return build(units, text.Length);
        }

        /// <summary>A native UTF-16 buffer holding the text.</summary>
        internal static IntPtr NewU16(string text)
        {
            var build = U16Builder;
            if (build == null) throw new InvalidOperationException("The UTF-16 buffer builder is not registered.");
            text ??= string.Empty;
            fixed (char* units = text) return build(units, text.Length);
        }

        /// <summary>Drops a Python reference owned by managed code (0 is ignored).</summary>
        internal static void Release(IntPtr obj)
        {
            if (obj == IntPtr.Zero) return;
            var decref = DecRef;
            if (decref == null) throw new InvalidOperationException("The Python object API is not registered.");
            decref(obj);
        }
    }
}
