using System;
using System.Runtime.InteropServices;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// System.Object services for the native wrappers. The ...OfObj entries take class handles,
    /// the ...OfStc entries struct handles (a boxed value); both share one implementation.
    /// Results go through out-pointers; the return value is 1 on success, 0 on failure with a
    /// Python error pending.
    /// </summary>
    public static unsafe class ObjectHost
    {
        [UnmanagedCallersOnly]
        public static int ToStringOfObj(IntPtr handle, IntPtr* outStr) => ToPyStr(handle, outStr);

        [UnmanagedCallersOnly]
        public static int ToStringOfStc(IntPtr handle, IntPtr* outStr) => ToPyStr(handle, outStr);

        [UnmanagedCallersOnly]
        public static int GetHashOfObj(IntPtr handle) => HashOf(handle);

        [UnmanagedCallersOnly]
        public static int GetHashOfStc(IntPtr handle) => HashOf(handle);

        [UnmanagedCallersOnly]
        public static int IsEqualsOfObj(IntPtr handle, VariantArg* other) => EqualsOf(handle, other);

        [UnmanagedCallersOnly]
        public static int IsEqualsOfStc(IntPtr handle, VariantArg* other) => EqualsOf(handle, other);

        [UnmanagedCallersOnly]
        public static int IsTypeOf(IntPtr handle, IntPtr typeHandle)
        {
            try
            {
                if (Handles.Target(typeHandle, nameof(typeHandle)) is not Type type)
                    throw new ArgumentException("The type handle does not hold a System.Type.", nameof(typeHandle));
                return type.IsInstanceOfType(Handles.Target(handle)) ? 1 : 0;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        /// <summary>The FullName of the argument's type as a new Python str.</summary>
        [UnmanagedCallersOnly]
        public static int GetTypeName(VariantArg* arg, IntPtr* outStr)
        {
            try
            {
                Handles.Clear(outStr, nameof(outStr));
                object target = Handles.Target(arg) ?? throw new ArgumentNullException(nameof(arg), "The argument holds no object.");
                Type type = target.GetType();
                return Store(Callbacks.NewStr(type.FullName ?? type.Name), outStr);
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        [UnmanagedCallersOnly]
        public static int GetObjType(IntPtr handle, IntPtr* outType) => TypeOf(handle, outType);

        [UnmanagedCallersOnly]
        public static int GetStcType(IntPtr handle, IntPtr* outType) => TypeOf(handle, outType);

        [UnmanagedCallersOnly]
        public static int Dispose(IntPtr handle)
        {
            try
            {
                (Handles.Target(handle) as IDisposable)?.Dispose();
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        // The helpers' names differ from every entry's: the runtime binds entries by name alone.

        private static int ToPyStr(IntPtr handle, IntPtr* outStr)
        {
            try
            {
                Handles.Clear(outStr, nameof(outStr));
                return Store(Callbacks.NewStr(Handles.Target(handle).ToString()), outStr);
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        private static int HashOf(IntPtr handle)
        {
            try
            {
                return Handles.Target(handle).GetHashCode();
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        private static int EqualsOf(IntPtr handle, VariantArg* other)
        {
            try
            {
                return object.Equals(Handles.Target(handle), Handles.Target(other, nameof(other))) ? 1 : 0;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        private static int TypeOf(IntPtr handle, IntPtr* outType)
        {
            try
            {
                Handles.Clear(outType, nameof(outType));
                *outType = Handles.OfType(Handles.Target(handle).GetType());
                return 1;
            }
            catch (Exception e) { return Failure.Report(e); }
        }

        /// <summary>A str builder's result: 0 means it failed and left its Python error pending.</summary>
        private static int Store(IntPtr str, IntPtr* outStr)
        {
            if (str == IntPtr.Zero) return 0;
            *outStr = str;
            return 1;
        }
    }
}
