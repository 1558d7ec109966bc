using System;
using System.Collections.Generic;
using System.Diagnostics.CodeAnalysis;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test-only probes, called by the test suite through ctypes: a record of the entries the
    /// native module called, and direct calls of the callbacks it registered.
    /// </summary>
    public static unsafe class CallRecord
    {
        private static readonly object Gate = new object();
        private static readonly List<string> Entries = new List<string>();

        /// <summary>The exchange services are recorded from the assembly's load on, before the first registration.</summary>
        [ModuleInitializer]
        [SuppressMessage("Usage", "CA2255", Justification = "The record must listen before the native module's first call.")]
        internal static void Install() => EntryHooks.Exchange = Add;

        /// <summary>Whether the other entries record their calls (off unless a test asks).</summary>
        public static void Enable(int on) => EntryHooks.Called = on != 0 ? Add : null;

        private static void Add(string entry)
        {
            lock (Gate) Entries.Add(entry);
        }

        public static void Clear()
        {
            try
            {
                lock (Gate) Entries.Clear();
            }
            catch (Exception e) { Failure.Report(e); }
        }

        /// <summary>Writes the entries, "\n"-separated UTF-8, up to capacity bytes; returns the full length.</summary>
        public static int Dump(byte* buffer, int capacity)
        {
            try
            {
                string text;
                lock (Gate) text = string.Join("\n", Entries);
                return WriteUtf8(text, buffer, capacity);
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        /// <summary>Raises a Python error from two UTF-16 texts; a negative length passes no text. Returns 0.</summary>
        public static int RaiseProxyError(char* first, int firstLen, char* second, int secondLen)
        {
            try
            {
                var raise = Callbacks.RaiseError;
                if (raise == null) return 0;
                IntPtr firstText = TextOf(first, firstLen);
                IntPtr secondText = TextOf(second, secondLen);
                raise(firstText, secondText);
            }
            catch (Exception e) { Failure.Report(e); }
            return 0;
        }

        /// <summary>1 when the (unraisable) str builder made a str (dropped at once), 0 when it returned 0.</summary>
        public static int ProbeStrBuilder(char* units, int count, int unraisable)
        {
            try
            {
                var build = unraisable != 0 ? Callbacks.UnraisableStrBuilder : Callbacks.StrBuilder;
                if (build == null) throw new InvalidOperationException("The requested str builder is not registered.");
                IntPtr str = build(units, count);
                if (str == IntPtr.Zero) return 0;
                Callbacks.Release(str);
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        /// <summary>
        /// Makes a str of the units; when that fails, fetches the pending error's text through
        /// catch-and-clear and writes it as UTF-8. Returns the text's full UTF-8 length, -1 when
        /// catch-and-clear had no text, -2 when the str builder succeeded.
        /// </summary>
        public static int ProbeCatchAndClear(char* units, int count, byte* outUtf8, int capacity)
        {
            try
            {
                var build = Callbacks.StrBuilder;
                var catchAndClear = Callbacks.CatchAndClear;
                if (build == null) throw new InvalidOperationException("The Python str builder is not registered.");
                if (catchAndClear == null) throw new InvalidOperationException("The catch-and-clear callback is not registered.");

                IntPtr str = build(units, count);
                if (str != IntPtr.Zero)
                {
                    Callbacks.Release(str);
                    return -2;
                }

                IntPtr textObject = IntPtr.Zero;
                PyStringArg lent = default;
                if (catchAndClear(&textObject, &lent) != 0) return -1;
                string text;
                try
                {
                    text = lent.Read();
                }
                finally
                {
                    Callbacks.Release(textObject);
                }
                return WriteUtf8(text, outUtf8, capacity);
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        /// <summary>The bytes builder's result (a new bytearray, or 0 with an error pending).</summary>
        public static IntPtr ProbeBytesBuilder(byte* data, int length)
        {
            try
            {
                var build = Callbacks.BytesBuilder;
                if (build == null) throw new InvalidOperationException("The Python bytes builder is not registered.");
                return build(data, length);
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>A handle to a sample object: 0 a List&lt;int&gt; {1, 2, 3}, 1 the string "text", 2 a MemoryStream; else 0.</summary>
        public static IntPtr NewTestObject(int which)
        {
            try
            {
                object target = which switch
                {
                    0 => new List<int> { 1, 2, 3 },
                    1 => "text",
                    2 => new MemoryStream(),
                    _ => null,
                };
                return target == null ? IntPtr.Zero : Handles.New(target);
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        private static IntPtr TextOf(char* units, int count)
        {
            if (count < 0 || (units == null && count > 0)) return IntPtr.Zero;
            return Callbacks.TryNewStr(units, count);
        }

        private static int WriteUtf8(string text, byte* buffer, int capacity)
        {
            byte[] utf8 = Encoding.UTF8.GetBytes(text);
            if (buffer != null && capacity > 0)
                utf8.AsSpan(0, Math.Min(capacity, utf8.Length)).CopyTo(new Span<byte>(buffer, capacity));
            return utf8.Length;
        }
    }
}
