using System;
using System.Linq;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>Parts of a construct as its children: in the order the construct declares them,
    /// leaving out the parts it was made without.</summary>
    internal static class MathParts
    {
        internal static IMathElement[] Present(params IMathElement[] parts) => parts.Where(p => p != null).ToArray();

        /// <summary>A text part: mathematical text of the string, or no part for a null string.</summary>
        internal static IMathElement Text(string text) => text == null ? null : new MathematicalText(text);
    }

    /// <summary>A function name applied to its argument (the base).</summary>
    public partial class MathFunction
    {
        public MathFunction(IMathElement funcName, IMathElement baseArgument)
        {
            Name = Made(funcName, this);
            Base = Made(baseArgument, this);
        }

        public MathFunction(string funcName, IMathElement baseArgument) : this(MathParts.Text(funcName), baseArgument) { }

        public IMathElement Name { get; }

        public IMathElement Base { get; }

        public new IMathElement[] GetChildren() => MathParts.Present(Name, Base);
    }

    public partial class MathFunctionFactory
    {
        public IMathFunction CreateMathFunction(IMathElement funcName, IMathElement baseArgument) =>
            new MathFunction(funcName, baseArgument);

        public IMathFunction CreateMathFunction(string funcName, IMathElement baseArgument) =>
            new MathFunction(funcName, baseArgument);
    }

    /// <summary>A base with a limit above it (an upper limit) or below it; made without the flag,
    /// the limit is below.</summary>
    public partial class MathLimit
    {
        public MathLimit(IMathElement baseArg, IMathElement limit, bool upperLimit)
        {
            Base = Made(baseArg, this);
            Limit = Made(limit, this);
            UpperLimit = upperLimit;
        }

        public MathLimit(IMathElement baseArg, IMathElement limit) : this(baseArg, limit, false) { }

        public IMathElement Base { get; }

        public IMathElement Limit { get; }

        public new IMathElement[] GetChildren() => MathParts.Present(Base, Limit);
    }

    public partial class MathLimitFactory
    {
        public IMathLimit CreateMathLimit(IMathElement baseArg, IMathElement limit, bool upperLimit) =>
            new MathLimit(baseArg, limit, upperLimit);

        public IMathLimit CreateMathLimit(IMathElement baseArg, IMathElement limit) => new MathLimit(baseArg, limit);
    }

    /// <summary>The element operations that make a function or a limit of this element.</summary>
    public partial class MathElementBase
    {
        /// <summary>This element as the function's name, applied to the argument.</summary>
        public IMathFunction Function(IMathElement functionArgument) => new MathFunction(this, functionArgument);

        public IMathFunction Function(string functionArgument) => new MathFunction(this, MathParts.Text(functionArgument));

        /// <summary>This element as the argument of the named function.</summary>
        public IMathFunction AsArgumentOfFunction(IMathElement functionName) => new MathFunction(functionName, this);

        public IMathFunction AsArgumentOfFunction(string functionName) => new MathFunction(functionName, this);

        public IMathFunction AsArgumentOfFunction(MathFunctionsOfOneArgument functionType) =>
            new MathFunction(FunctionName(functionType), this);

        /// <summary>The function's name carries the further argument below it, as the base of a
        /// logarithm or the variable of a limit, a minimum or a maximum.</summary>
        public IMathFunction AsArgumentOfFunction(MathFunctionsOfTwoArguments functionType, IMathElement additionalArgument) =>
            new MathFunction(new MathLimit(new MathematicalText(FunctionName(functionType)), additionalArgument, false), this);

        public IMathFunction AsArgumentOfFunction(MathFunctionsOfTwoArguments functionType, string additionalArgument) =>
            AsArgumentOfFunction(functionType, MathParts.Text(additionalArgument));

        public IMathLimit SetUpperLimit(IMathElement limit) => new MathLimit(this, limit, true);

        public IMathLimit SetUpperLimit(string limit) => new MathLimit(this, MathParts.Text(limit), true);

        public IMathLimit SetLowerLimit(IMathElement limit) => new MathLimit(this, limit, false);

        public IMathLimit SetLowerLimit(string limit) => new MathLimit(this, MathParts.Text(limit), false);

        private static string FunctionName(MathFunctionsOfOneArgument functionType) => functionType switch
        {
            MathFunctionsOfOneArgument.SIN => "sin",
            MathFunctionsOfOneArgument.COS => "cos",
            MathFunctionsOfOneArgument.TAN => "tan",
            MathFunctionsOfOneArgument.CSC => "csc",
            MathFunctionsOfOneArgument.SEC => "sec",
            MathFunctionsOfOneArgument.COT => "cot",
            MathFunctionsOfOneArgument.HYPERBOLIC_SIN => "sinh",
            MathFunctionsOfOneArgument.HYPERBOLIC_COS => "cosh",
            MathFunctionsOfOneArgument.HYPERBOLIC_TAN => "tanh",
            MathFunctionsOfOneArgument.HYPERBOLIC_CSC => "csch",
            MathFunctionsOfOneArgument.HYPERBOLIC_SEC => "sech",
            MathFunctionsOfOneArgument.HYPERBOLIC_COT => "coth",
            MathFunctionsOfOneArgument.LG => "lg",
            MathFunctionsOfOneArgument.LN => "ln",
            MathFunctionsOfOneArgument.ARC_SIN => "arcsin",
            MathFunctionsOfOneArgument.ARC_COS => "arccos",
            MathFunctionsOfOneArgument.ARC_TAN => "arctan",
            MathFunctionsOfOneArgument.ARC_CSC => "arccsc",
            MathFunctionsOfOneArgument.ARC_SEC => "arcsec",
            MathFunctionsOfOneArgument.ARC_COT => "arccot",
            MathFunctionsOfOneArgument.HYPERBOLIC_ARC_SIN => "arsinh",
            MathFunctionsOfOneArgument.HYPERBOLIC_ARC_COS => "arcosh",
            MathFunctionsOfOneArgument.HYPERBOLIC_ARC_TAN => "artanh",
            MathFunctionsOfOneArgument.HYPERBOLIC_ARC_CSC => "arcsch",
            MathFunctionsOfOneArgument.HYPERBOLIC_ARC_SEC => "arsech",
            MathFunctionsOfOneArgument.HYPERBOLIC_ARC_COT => "arcoth",
            _ => throw new ArgumentOutOfRangeException(nameof(functionType), functionType, "no such function"),
        };

        private static string FunctionName(MathFunctionsOfTwoArguments functionType) => functionType switch
        {
            MathFunctionsOfTwoArguments.LOG => "log",
            MathFunctionsOfTwoArguments.LIM => "lim",
            MathFunctionsOfTwoArguments.MIN => "min",
            MathFunctionsOfTwoArguments.MAX => "max",
            _ => throw new ArgumentOutOfRangeException(nameof(functionType), functionType, "no such function"),
        };
    }
}
